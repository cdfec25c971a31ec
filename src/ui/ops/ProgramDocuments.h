#pragma once
// The documents of the program folder that the windows open with the desktop's viewer: the
// production check document and the help file. This program does not ship them, so a
// missing one is said in a message box instead of a viewer that opens on nothing.

#include <string_view>

namespace corvex {
class App;
}

namespace corvex::ui {

// The production check document, as the overwrite question's hint button names it.
inline constexpr std::string_view ProductionCheckPdf = "製作確認資料.pdf";
// As the help menu names it.
inline constexpr std::string_view ProductionCheckPDF = "製作確認資料.PDF";
inline constexpr std::string_view HelpFile = "tavlin6.chm";

// Opens the program folder's file name in the desktop's viewer. When it is not there, or
// the viewer cannot be started, a critical box with title says so (an empty title is the
// program's); false then.
bool openProgramDocument(App& app, std::string_view name, std::string_view title = {});

} // namespace corvex::ui
