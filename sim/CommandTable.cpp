#include "sim/CommandTable.h"

#include <stdexcept>

namespace corvex::sim {

void CommandTable::add(std::string letters, Handler handler) {
    add(std::move(letters), Cores::all(), std::move(handler));
}

void CommandTable::add(std::string letters, Cores cores, Handler handler) {
    if (letters.empty())
        throw std::invalid_argument("board command without letters");
    for (const auto& [key, entries] : handlers_) {
        if (!key.starts_with(letters) && !letters.starts_with(key))
            continue;
        for (const Entry& entry : entries)
            if (entry.cores.overlaps(cores))
                throw std::invalid_argument("board command \"" + letters + "\" clashes with \"" +
                                            key + "\"");
    }
    handlers_[std::move(letters)].push_back({cores, std::move(handler)});
}

const Handler* CommandTable::find(std::string_view letters, Core core) const {
    const auto it = handlers_.find(letters);
    if (it == handlers_.end())
        return nullptr;
    for (const Entry& entry : it->second)
        if (entry.cores.has(core))
            return &entry.handler;
    return nullptr;
}

bool CommandTable::startsLonger(std::string_view letters, Core core) const {
    for (auto it = handlers_.upper_bound(letters);
         it != handlers_.end() && std::string_view(it->first).starts_with(letters); ++it)
        if (it->first.size() > letters.size() && find(it->first, core))
            return true;
    return false;
}

} // namespace corvex::sim
