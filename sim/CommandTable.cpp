#include "sim/CommandTable.h"

#include <stdexcept>

namespace corvex::sim {

void CommandTable::add(std::string letters, Handler handler) {
    if (letters.empty())
        throw std::invalid_argument("board command without letters");
    for (const auto& [key, unused] : handlers_) {
        const bool clash = key.starts_with(letters) || letters.starts_with(key);
        if (clash)
            throw std::invalid_argument("board command \"" + letters + "\" clashes with \"" + key +
                                        "\"");
    }
    handlers_.emplace(std::move(letters), std::move(handler));
}

const Handler* CommandTable::find(std::string_view letters) const {
    const auto it = handlers_.find(letters);
    return it == handlers_.end() ? nullptr : &it->second;
}

bool CommandTable::startsLonger(std::string_view letters) const {
    const auto it = handlers_.upper_bound(letters);
    return it != handlers_.end() && it->first.size() > letters.size() &&
           std::string_view(it->first).starts_with(letters);
}

} // namespace corvex::sim
