// The firmware update window after a failed transfer, drawn by Qt (offscreen): a picture for
// review of the red failure text in the help label (EveryWindowTest draws it as it opens).

#include "fwupdate/ops/UpdateTexts.h"
#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"

#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

TEST(Dialog_UpdateWindowTest, ScreenshotOfAFailedTransfer) {
    QtTestApp qt;
    fwupdate::Dialog_Update& dlg = qt.app().Dialog_Update();
    dlg.Show();
    dlg.Text_FirmwareVersion.Text = "QX-BRD877A V6.76";
    dlg.Text_File.Text = "/home/user/QX-BRD877A_V6.80.hex   (更新日時:2026/01/05 9:00:00)";
    dlg.ProgressBar1.Max = 0x1F00;
    dlg.ProgressBar1.Value = 0x0A00;
    dlg.Label3.BackColor = forms::RGB(255, 0, 0);
    dlg.Label3.Caption = std::string(fwupdate::texts::FailureBeforeReply) + "3F" +
                         std::string(fwupdate::texts::FailureAfterReply);
    dlg.msgCmt(std::string(fwupdate::texts::ReplyError));
    processEvents();

    FormWindow& window = qt.host().window(dlg);
    const QString folder = QStringLiteral(CORVEX_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/Dialog_Update_failed.png"), "PNG"));
}

} // namespace
} // namespace corvex::gui::test
