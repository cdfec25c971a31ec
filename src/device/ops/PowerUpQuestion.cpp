#include "device/ops/PowerUpQuestion.h"

#include "app/App.h"
#include "device/model/DeviceGroups.h"

namespace corvex {

void askPowerUpOrder(App& app) {
    if (app.device.powerUpQuestionHeld ||
        !asksPowerUpOrder(deviceGroupOf(app.frmMain().Combo_device.Text())))
        return;
    app.Frm_VPP_DECIDE().Show(forms::vbModal);
    app.host().DoEvents();
    if (app.run.control.Dialog_Answer == 1)
        app.device.values.POWER_MODE = "VPP";
    else if (app.run.control.Dialog_Answer == 2)
        app.device.values.POWER_MODE = "VDD";
}

void holdPowerUpQuestion(App& app) {
    app.device.powerUpQuestionHeld = true;
}

void releasePowerUpQuestion(App& app) {
    app.device.powerUpQuestionHeld = false;
    if (!app.device.Device_Name.empty())
        askPowerUpOrder(app);
}

} // namespace corvex
