#pragma once
// The common file dialog (not drawn on its form): its properties keep their values between uses, as
// the original's one shared dialog does. ShowOpen and ShowSave ask the host; on a choice FileName
// becomes the chosen full path and FileTitle its last part. A cancel returns false and changes
// nothing (the original raises an error when CancelError is set; callers test the result).

#include "forms/Control.h"

namespace corvex::forms {

// Flags.
constexpr int cdlOFNReadOnly = 0x1;
constexpr int cdlOFNOverwritePrompt = 0x2;
constexpr int cdlOFNHideReadOnly = 0x4;
constexpr int cdlOFNNoChangeDir = 0x8;
constexpr int cdlOFNPathMustExist = 0x800;
constexpr int cdlOFNFileMustExist = 0x1000;

class CommonDialog final : public Control {
public:
    CommonDialog(Form& form, std::string name, int index = -1)
        : Control(form, Kind::CommonDialog, std::move(name), index,
                  {vbButtonText, vbButtonFace, false}) {}

    Property<std::string> DialogTitle{*this, Prop::DialogTitle};
    Property<std::string> InitDir{*this, Prop::InitDir};
    // Pairs of description and pattern separated by "|": "Hexファイル|*.HEX|全てのファイル|*.*|"
    Property<std::string> Filter{*this, Prop::Filter};
    Property<int> FilterIndex{*this, Prop::FilterIndex, 1};
    Property<std::string> DefaultExt{*this, Prop::DefaultExt};
    Property<std::string> FileName{*this, Prop::FileName};
    Property<std::string> FileTitle{*this, Prop::FileTitle};
    Property<int> Flags{*this, Prop::Flags, 0};
    Property<bool> CancelError{*this, Prop::CancelError, false};

    bool ShowOpen();
    bool ShowSave();

    // The filter as (description, pattern) pairs.
    std::vector<std::pair<std::string, std::string>> filterPairs() const;
};

} // namespace corvex::forms
