// The power-up question's handlers.
#include "ui/windows/Frm_VPP_DECIDE.h"

#include "app/App.h"

namespace corvex::ui {

Frm_VPP_DECIDE::Frm_VPP_DECIDE(App& app) : Form(app.host(), "Frm_VPP_DECIDE"), app_(app) {
    design();
    connectEvents();
}

void Frm_VPP_DECIDE::Form_Load() {
    app_.run.control.Dialog_Answer = 2;
    host().DoEvents();
    auto& main = app_.frmMain();
    Top = main.Top + main.Height / 2 - Height / 2;
    Left = main.Left + main.Width / 2 - Width / 2;
    Label1.Caption = main.Combo_device.Text() + "は\r\n" +
                     "「内部オシレータモード」かつ「ＭＣＬＲデジタルインプット」に設定されている場"
                     "合、仕様書でＶＰＰを"
                     "先に投入するように指定されています。これはプログラミング時と言えども先にＶＤ"
                     "Ｄが投入された場合"
                     "にデバイス内部の書込み済みコードが実行されてしまうのを防ぐ為です。　　未書込"
                     "みのデバイス、ある"
                     "いは自走する可能性の無い事が明らかな場合は「VDD-"
                     "FIRST」の設定が可能です。これによりイン・サーキッ"
                     "ト・プログラミングの手法を用いて書き込める可能性が向上します。ですが当プログ"
                     "ラマはインサーキットプ"
                     "ログラミングを推奨しておりません。ご自身の判断の上での設定変更をお願いします"
                     "。初期設定は「VPP-FI"
                     "RST」です。（パワーアップシーケンスオプションで再設定可能です。）";
    Command1.Caption = "VPP-FIRST (推奨)";
    Command2.Caption = "VDD-FIRST";
}

void Frm_VPP_DECIDE::Command1_Click() {
    app_.run.control.Dialog_Answer = 1;
    Unload();
}

void Frm_VPP_DECIDE::Command2_Click() {
    app_.run.control.Dialog_Answer = 2;
    Unload();
}

} // namespace corvex::ui
