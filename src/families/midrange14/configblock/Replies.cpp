#include "families/midrange14/configblock/Replies.h"

#include "core/ops/StatusLine.h"
#include "families/midrange14/Exchanges.h"

namespace corvex::families::midrange14::configblock {

link::Outcome readConfigSpace(App& app, const Profile& sheet) {
    return runExchange(
        app, sheet,
        configSpaceRead(sheet, sheet.layout.wordsRead, link::AckPolicy::newMultiple(16)));
}

bool cameWhole(App& app, const link::Outcome& reply, const ReplyTexts& texts) {
    if (reply.ok())
        return true;
    Module1::msgCmt(app, reply.why == link::Why::NoEndMark ? texts.noEndMark : texts.timedOut, "");
    return false;
}

} // namespace corvex::families::midrange14::configblock
