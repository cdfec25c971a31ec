#include "app/App.h"
#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/CalibrationPanel.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/ConfigSpaceReply.h"
#include "families/midrange14/Exchanges.h"
#include "link/ops/WriteDetails.h"

#include <array>

namespace corvex::families::midrange14 {

namespace {

constexpr std::string_view kWriting = "コンフィギュレーションワード プログラミング中..........";
constexpr std::string_view kDone = "コンフィギュレーションワードのプログラミングに成功しました。";
constexpr std::string_view kFailed =
    "コンフィギュレーションワードのプログラミングに失敗しました。　　";

// The reserved words and the device ID go out with bit 15 set: the board passes them over.
constexpr std::array<std::size_t, 3> kPassedOver{8, 10, 12};

// The ID word a box's text spells: its first four characters as hexadecimal digits, any
// other or a missing one counting 0.
unsigned idWordOf(const std::string& text) {
    const auto digit = [&text](std::size_t i) {
        return i < text.size() ? std::string_view(text).substr(i, 1) : std::string_view();
    };
    return static_cast<unsigned>(Module1::Hex4_Value(digit(0), digit(1), digit(2), digit(3)));
}

// A byte in upper-case hexadecimal without a leading zero.
std::string byteText(std::uint8_t b) {
    std::string text;
    if (b >= 0x10)
        text.push_back(hexDigitChar(b >> 4));
    text.push_back(hexDigitChar(b));
    return text;
}

void takeIdWords(App& app, const ConfigLayout& layout) {
    auto& main = app.frmMain();
    const forms::TextBox* boxes[] = {&main.Text_ID1, &main.Text_ID2, &main.Text_ID3,
                                     &main.Text_ID4};
    auto& image = app.buffers.CFG_Image;
    for (std::size_t k = 0; k < kIdWords; ++k) {
        const unsigned word = idWordOf(boxes[k]->Text());
        image[2 * k] = static_cast<std::uint8_t>((word >> 8) & 0x3F);
        image[2 * k + 1] = static_cast<std::uint8_t>(word & 0xFF);
        if (k == 2 && layout.showsIdWord2) {
            main.Text2.Text = byteText(image[4]);
            main.Text3.Text = byteText(image[5]);
        }
    }
}

} // namespace

std::string Write_CFG(App& app, const Profile& profile) {
    announceStep(app, kWriting);
    // One state of the check box decides both what is composed and how many words go out.
    const bool composed = app.frmMain().Chk_12F_CalibData_Select.Value() != forms::vbChecked;
    if (composed && profile.layout.calibrationWords > 0)
        composeCalibration(app, profile);
    if (profile.layout.idWords == IdWordsSource::Boxes)
        takeIdWords(app, profile.layout);
    const std::size_t words =
        composed ? profile.layout.wordsWritten.write : profile.layout.wordsWritten.keep;

    auto& image = app.buffers.CFG_Image;
    std::vector<std::uint8_t> units(image.begin(), image.begin() + 2 * words);
    // Words that go out on requests are marked; paced ones go out as the image holds them.
    const bool marked = profile.layout.writePacing == ConfigWritePacing::OnRequests;
    for (const std::size_t i : kPassedOver)
        if (marked && i < units.size())
            units[i] |= 0x80;
    const link::Outcome outcome =
        runExchange(app, profile, configSpaceWrite(profile),
                    {.args = {static_cast<std::uint32_t>(words)}, .units = units});
    for (const std::size_t i : kPassedOver)
        if (marked)
            image[i] &= 0x3F;

    if (outcome.ok()) {
        Module1::msgCmt(app, kDone, "");
        return "OK";
    }
    // A stream the board stopped, or closed without "@", or that ran out of time: the word
    // last sent is the one that failed, in four hexadecimal digits.
    const std::size_t sent = outcome.awaited;
    if (sent == 0) {
        Module1::msgCmt(app, kFailed, "\r\n( " + std::string(link::kNothingWrittenYet) + " )");
        return "NG";
    }
    const auto index = static_cast<long>(sent) - 1;
    Module1::msgCmt(app, kFailed,
                    "\r\n( Address = " +
                        (profile.texts.blankBeforeConfigIndex ? link::basicNumber(index)
                                                              : std::to_string(index)) +
                        "  Read = ????  Write = " + link::unitDigits(units, 2, sent) + " )");
    return "NG";
}

} // namespace corvex::families::midrange14
