#pragma once
// The filter of a file dialog, "Hexファイル|*.HEX|全てのファイル|*.*|" (pairs of description and
// patterns), as Qt's name filters "Hexファイル (*.HEX *.hex)". Patterns match both letter cases,
// since files on Linux are often named in small letters; "*.*" means every file.

#include <QStringList>

#include <string>

namespace corvex::gui {

QStringList qtNameFilters(const std::string& filter);

} // namespace corvex::gui
