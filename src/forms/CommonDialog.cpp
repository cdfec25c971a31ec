#include "forms/CommonDialog.h"

#include "forms/Form.h"
#include "forms/Host.h"

namespace corvex::forms {

namespace {

bool showDialog(CommonDialog& dialog, FileDialogKind kind) {
    auto chosen = dialog.form().host().fileDialog(dialog, kind);
    if (!chosen || chosen->empty())
        return false;
    dialog.FileName = *chosen;
    const auto slash = chosen->find_last_of('/');
    dialog.FileTitle = slash == std::string::npos ? *chosen : chosen->substr(slash + 1);
    return true;
}

} // namespace

bool CommonDialog::ShowOpen() {
    return showDialog(*this, FileDialogKind::Open);
}

bool CommonDialog::ShowSave() {
    return showDialog(*this, FileDialogKind::Save);
}

std::vector<std::pair<std::string, std::string>> CommonDialog::filterPairs() const {
    std::vector<std::string> parts;
    std::string part;
    for (char ch : Filter()) {
        if (ch == '|') {
            parts.push_back(std::move(part));
            part.clear();
        } else {
            part += ch;
        }
    }
    if (!part.empty())
        parts.push_back(std::move(part));
    std::vector<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        pairs.emplace_back(parts[i], parts[i + 1]);
    return pairs;
}

} // namespace corvex::forms
