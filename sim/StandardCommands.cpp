#include "sim/Commands.h"

namespace corvex::sim {

void installStandardCommands(CommandTable& table) {
    installLinkCommands(table);
    installBootloader(table);
}

} // namespace corvex::sim
