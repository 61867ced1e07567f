#pragma once
// Mouse and key events handed to Qt as the window system hands them over, delivered at once.
// Unlike QTest's helpers these spin no event loop, so a script step never runs inside another.

#include <QPoint>
#include <QString>
#include <QWindow>

void SyntheticClick(QWindow* window, QPoint position);
void SyntheticKey(QWindow* window, Qt::Key key, const QString& text,
                  Qt::KeyboardModifiers modifiers);
