#pragma once

#include <QString>
#include <QUrl>

// Pages of the program's web site.
namespace shell {

// The address of a page of the web site.
QUrl webPage(const QString& path);
// Opens a page of the web site in the browser; "URL Failed" when that cannot be done.
void openWebPage(const QString& path);

} // namespace shell
