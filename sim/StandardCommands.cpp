#include "sim/Commands.h"

namespace corvex::sim {

void installStandardCommands(CommandTable& table) {
    installLinkCommands(table);
    installBootloader(table);
    installMemoryReads(table);
    installWordCommands(table);
    installSmallAreaWrites(table);
    installBlankChecks(table);
    installEraseCommands(table);
    installProgramStreams(table);
    installBaselineFlashCommands(table);
}

} // namespace corvex::sim
