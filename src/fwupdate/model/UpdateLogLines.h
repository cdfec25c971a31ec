#pragma once
// The lines of the update log Update_Log.txt, each without its line end. now is the date and
// time as the log shows them; hex digits are upper case, addresses of packets six digits,
// bytes two, and the addresses and data of a failure without leading zeros.

#include "fwupdate/model/TransferPlan.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::fwupdate {

// The rule of 48 hyphens, the version of the board's firmware and the update file, the rule.
std::vector<std::string> startLines(std::string_view now, std::string_view version,
                                    std::string_view file);
// "U" sent; the board's answer, its first byte as a character.
std::string entrySentLine(std::string_view now);
std::string entryReplyLine(std::string_view replyCharacter);
// A fill or word packet sent (a skip sends nothing and has no line).
std::string packetSentLine(const Step& step);
// The first byte of the board's answer to a packet; the line when it is not the sum.
std::string packetReplyLine(std::uint8_t reply);
std::string wrongReplyLine(const Step& step, std::uint8_t reply);
// No answer to "U"; no answer to a packet (naming the file word being processed).
std::string entryTimeoutLine(std::string_view now);
std::string packetTimeoutLine(std::string_view now, const Step& step);
// The end of a transfer that failed; of one that went through, with its whole seconds.
std::string failureEndLine(std::string_view now);
std::string successEndLine(std::string_view now, long long seconds);

// "Address=0x1F Data=0x3FF": the file word being processed, as a failure names it.
std::string addressDataText(const Step& step);

} // namespace corvex::fwupdate
