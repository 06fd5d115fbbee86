#pragma once

#include "platform/Dialogs.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// The open, save and colour dialogs as every window calls them. Each returns true when the user
// chose a file or a colour; on false every by-reference argument is left as it was.
namespace Module3 {

// filter: pairs of description and pattern, separated by '|' or NUL. On true, fileName is the
// chosen path and title the chosen file's name without its folder. title is also the dialog's title.
bool ShowOpen(const QString& filter, const QString& initialFolder, QString& title, QString& fileName,
              QWidget* owner);

// As ShowOpen, for a name to save under; also returns the filter pair chosen, from 1. The name is
// the file to write: the platform's save dialog adds the chosen filter's extension to a name typed
// without it and asks before that file is replaced. `writes`, when given, names the files the save
// writes for a chosen name instead, and the dialog asks about those.
bool ShowSave(const QString& filter, const QString& initialFolder, QString& title, QString& fileName,
              int& filterIndex, QWidget* owner, const QString& defaultName,
              std::function<QStringList(const QString& chosen)> writes = {});

// The filter of the commands that open a picture: every kind the program offers, then each kind.
QString OpenImageFilter();

// The colour dialog, starting on initialColour (an RGB long) and offering the custom colours that
// earlier colour dialogs of this run left in CustomColors.
bool ShowColor(std::int32_t initialColour, std::int32_t& chosenColour, QWidget* owner);

} // namespace Module3
