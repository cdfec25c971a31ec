// The transfer of an update file to the board's loader: the entry "U", a packet per step of
// the plan with its acknowledgement, the end packet; every step logged to Update_Log.txt in
// the work folder, the progress on the window's bar, and a failure in the red help label.
#include "app/App.h"
#include "core/model/GeneralDate.h"
#include "fwupdate/model/UpdateLogLines.h"
#include "fwupdate/ops/UpdateExchanges.h"
#include "fwupdate/ops/UpdateTexts.h"
#include "fwupdate/windows/Dialog_Update.h"
#include "link/ops/BoardIdentity.h"
#include "platform/AppendFile.h"

#include <chrono>
#include <cstdio>

namespace corvex::fwupdate {

namespace {

// The one byte the loader must send back after "U". Any other first byte ends the transfer as a
// failure, and its hex value is shown in Label3.
constexpr std::uint8_t kEntryAnswer = 'U';
constexpr forms::Color kFailureColour = forms::RGB(255, 0, 0);

// One run over a transfer plan. It works through references to the window, the app, the open log
// and the window's stop flag. lastReply_ holds the first byte of the latest answer so failureEnd
// can show it.
class Transfer {
public:
    // stop_ is a reference, so a close that is confirmed during DoEvents is seen at the next step.
    Transfer(Dialog_Update& window, App& app, platform::AppendFile& log, const bool& stop)
        : window_(window), app_(app), log_(log), stop_(stop) {}

    void run(const std::vector<Step>& plan) {
        for (const std::string& line :
             startLines(now(), window_.Text_FirmwareVersion.Text(), window_.Text_File.Text()))
            log_.writeLine(line);
        // The clock starts before the loader entry, so the reported seconds include the entry
        // exchange.
        const platform::Micros start = app_.clock().now();
        if (!enter())
            return;
        for (const Step& step : plan) {
            // Events are pumped before the stop check, so a close confirmed in this call stops the
            // run before its packet is sent.
            app_.host().DoEvents();
            if (stop_) {
                failureEnd();
                return;
            }
            // Skip steps send nothing, but they still move the bar below by their address.
            if (step.kind != StepKind::Skip && !exchange(step))
                return;
            // The address is measured against kFillLimit. msgProgressBar moves the bar only when
            // the address is a multiple of kFillLimit / 100.
            window_.msgProgressBar("on", 0, kFillLimit, step.address);
        }
        // The board sends no answer to the end packet, so the run counts as a success once this
        // packet is written.
        sendEndPacket(app_.wire(), window_.Ack_Wait);
        // The duration is truncated to whole seconds: for example, 125.9 s gives 125.
        const long long seconds =
            std::chrono::duration_cast<std::chrono::seconds>(app_.clock().now() - start).count();
        log_.writeLine(successEndLine(now(), seconds));
        // With this set, the next UPDATE shows the full help text instead of the retry note.
        window_.Update_OK_Flag = true;
        window_.msgCmt(std::string(texts::Completed) + std::to_string(seconds) + "sec");
        box(texts::CompletedBox);
    }

private:
    std::string now() { return generalDate(app_.clock().localNow()); }
    void box(std::string_view prompt) {
        app_.host().MsgBox(std::string(prompt), forms::vbInformation, std::string(texts::BoxTitle));
    }

    // "U" and the loader's answer. False when the transfer ends here.
    bool enter() {
        log_.writeLine(entrySentLine(now()));
        const link::Outcome answer = enterLoader(app_.wire(), window_.Ack_Wait);
        if (!answer.ok()) {
            window_.msgCmt(std::string(texts::EntryFailed));
            box(texts::EntryFailedBox);
            log_.writeLine(entryTimeoutLine(now()));
            return false;
        }
        // front() is read only after ok(). Only the first byte of the answer is judged.
        lastReply_ = answer.bytes.front();
        log_.writeLine(entryReplyLine(link::identityText({lastReply_})));
        if (lastReply_ != kEntryAnswer) {
            failureEnd();
            return false;
        }
        return true;
    }

    // One fill or word packet and its acknowledgement. False when the transfer ends here.
    bool exchange(const Step& step) {
        const Packet packet = step.packet();
        const link::Outcome answer = sendPacket(app_.wire(), packet, window_.Ack_Wait);
        log_.writeLine(packetSentLine(step));
        if (!answer.ok()) {
            packetTimeout(step);
            return false;
        }
        lastReply_ = answer.bytes.front();
        log_.writeLine(packetReplyLine(lastReply_));
        // The acknowledgement must equal packetSum of the exact packet that was sent.
        if (lastReply_ != packetSum(packet)) {
            log_.writeLine(wrongReplyLine(step, lastReply_));
            failureEnd();
            return false;
        }
        return true;
    }

    // No reply came, so failureEnd shows the byte from the previous exchange.
    void packetTimeout(const Step& step) {
        window_.msgCmt(std::string(texts::PacketFailed) + addressDataText(step));
        box(texts::PacketFailedBox);
        log_.writeLine(packetTimeoutLine(now(), step));
        window_.msgProgressBar("off", 0, 0, 0);
        failureEnd();
    }

    void failureEnd() {
        log_.writeLine(failureEndLine(now()));
        window_.Update_OK_Flag = false;
        char reply[8];
        // Two hex digits at most fit the buffer: for example, 0x5A gives "5A".
        std::snprintf(reply, sizeof reply, "%X", static_cast<unsigned>(lastReply_));
        window_.Label3.BackColor = kFailureColour;
        window_.Label3.Caption =
            std::string(texts::FailureBeforeReply) + reply + std::string(texts::FailureAfterReply);
        window_.msgCmt(std::string(texts::ReplyError));
    }

    Dialog_Update& window_;
    App& app_;
    platform::AppendFile& log_;
    const bool& stop_;
    std::uint8_t lastReply_ = 0;
};

} // namespace

void Dialog_Update::File_Load(const std::vector<Step>& plan) {
    // ListIndex returns -1 when nothing is selected, and this clamps it to 0 ms.
    Ack_Wait = std::max(0, Combo_ACK_WAIT.ListIndex());
    const std::string folder = app_.frmMain().workFolder();
    // An empty work folder gives an empty path instead of a bare file name. The isOpen check below
    // then stops the update before anything is sent.
    platform::AppendFile log(folder.empty() ? std::string() : folder + "Update_Log.txt");
    if (!log.isOpen()) {
        msgCmt(std::string(texts::LogNotOpened));
        host().MsgBox(std::string(texts::LogNotOpened), forms::vbExclamation,
                      std::string(texts::BoxTitle));
        return;
    }
    // transferring_ marks the running transfer. transferBegun_ stays set, so boardRewritten
    // reports it. stopRequested_ is cleared so that an earlier request cannot stop this run.
    transferring_ = true;
    transferBegun_ = true;
    stopRequested_ = false;
    Transfer(*this, app_, log, stopRequested_).run(plan);
    transferring_ = false;
    // A write failure in the log is reported after the run, whatever the update's result.
    if (log.failed())
        host().MsgBox(std::string(texts::LogWriteFailed), forms::vbExclamation,
                      std::string(texts::BoxTitle));
}

} // namespace corvex::fwupdate
