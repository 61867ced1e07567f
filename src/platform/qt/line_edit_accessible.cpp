/*
 * Presents a QLineEdit to assistive technology as editable text. Install registers a factory that
 * makes one of these objects for a line edit; the queries then read the live widget, with no copy
 * of the text kept here. The three editing calls all go through Replace, which alone checks for
 * read-only and limits the offsets.
 */
#include "platform/qt/line_edit_accessible.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

QAccessibleInterface* CreateForLineEdit(const QString& /*key*/, QObject* object) {
  auto* edit = qobject_cast<QLineEdit*>(object);
  // A null result leaves other objects to the remaining factories.
  return edit ? new LineEditAccessible(edit) : nullptr;
}

}  // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
  addControllingSignal(QStringLiteral("returnPressed()"));
}

void LineEditAccessible::Install() {
  // The static's initialiser runs once, so each box may call Install without registering the
  // factory again.
  static const bool installed = [] {
    QAccessible::installFactory(CreateForLineEdit);
    return true;
  }();
  static_cast<void>(installed);
}

QLineEdit* LineEditAccessible::Edit() const {
  // The constructor accepts only a QLineEdit, which makes this cast valid.
  return static_cast<QLineEdit*>(widget());
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  switch (type) {
    case QAccessible::TextInterface:
      // The result is a void pointer, so each cast must first pick the right base: the bases lie
      // at different addresses within the object.
      return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
      return static_cast<QAccessibleEditableTextInterface*>(this);
    default:
      return QAccessibleWidget::interface_cast(type);
  }
}

QString LineEditAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) {
    return Edit()->text();
  }
  return QAccessibleWidget::text(t);
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text) {
  // A read-only box is not changed here; the request goes on to the base class.
  if (t == QAccessible::Value && !Edit()->isReadOnly()) {
    Edit()->setText(text);
  } else {
    QAccessibleWidget::setText(t, text);
  }
}

QAccessible::State LineEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = Edit()->isReadOnly();
  state.editable = !Edit()->isReadOnly();
  state.selectableText = true;
  return state;
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // A line edit has at most one selection, so index 0 is the only valid one; any other, or no
  // selection, gives the empty range 0 to 0.
  if (selectionIndex == 0 && Edit()->hasSelectedText()) {
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
  }
}

int LineEditAccessible::selectionCount() const {
  return Edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
  // The new range replaces the present selection, as the box cannot hold a second.
  setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) {
    Edit()->deselect();
  }
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) {
    // QLineEdit takes a start and a length, not an end: offsets 2 to 5 select 3 characters.
    Edit()->setSelection(startOffset, endOffset - startOffset);
  }
}

int LineEditAccessible::cursorPosition() const {
  return Edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
  Edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
  return Edit()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const {
  return static_cast<int>(Edit()->text().size());
}

// Where the character at offset is drawn, on the screen: the text's left end is found from its
// alignment in the box's text area.
QRect LineEditAccessible::characterRect(int offset) const {
  const QLineEdit* edit = Edit();
  const QString text = edit->text();
  // The position after the last character is a valid caret position but has no character, so it
  // gives an empty rectangle.
  if (offset < 0 || offset >= text.size()) {
    return {};
  }
  QStyleOptionFrame option;
  option.initFrom(edit);
  const QRect area = edit->style()
                         ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                         .marginsRemoved(edit->textMargins());
  const QFontMetrics metrics = edit->fontMetrics();
  const int width = metrics.horizontalAdvance(text);
  // Resolves the alignment for the layout direction: in a right-to-left layout, left alignment
  // becomes right.
  const Qt::Alignment alignment =
      QStyle::visualAlignment(edit->layoutDirection(), edit->alignment());
  int left = area.left();
  if (alignment & Qt::AlignRight) {
    // QRect's right() is the last pixel inside, hence the 1: an area from 2 to 101 with a text 30
    // wide starts it at 72, and centred it would start at 37.
    left = area.right() + 1 - width;
  } else if (alignment & Qt::AlignHCenter) {
    left = area.left() + (area.width() - width) / 2;
  }
  // The width of the text before the character gives its left edge; the text is centred vertically
  // in the area.
  const int x = left + metrics.horizontalAdvance(text.left(offset));
  const QRect character(x, area.top() + (area.height() - metrics.height()) / 2,
                        metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height());
  // Up to here the rectangle is in the box's own coordinates; screen readers need the screen's.
  return character.translated(edit->mapToGlobal(QPoint(0, 0)));
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
  return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
  // The box scrolls to keep its caret in view, so moving the caret brings the substring's start
  // into sight.
  Edit()->setCursorPosition(startIndex);
}

// A box has no attributes of its own; one run spans its whole text.
QString LineEditAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
  Replace(startOffset, endOffset, {});
}

void LineEditAccessible::insertText(int offset, const QString& text) {
  // An empty range replaces nothing, which makes this a plain insertion.
  Replace(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  Replace(startOffset, endOffset, text);
}

void LineEditAccessible::Replace(int startOffset, int endOffset, const QString& text) {
  if (Edit()->isReadOnly()) {
    return;
  }
  const QString before = Edit()->text();
  // The start is limited first, so the end can be held between it and the text's length. A
  // reversed range such as 3 to 1 becomes the empty range at 3.
  const int start = std::clamp(startOffset, 0, static_cast<int>(before.size()));
  const int end = std::clamp(endOffset, start, static_cast<int>(before.size()));
  // Replacing 2 to 4 of "abcdef" with "XY" gives "ab" + "XY" + "ef".
  Edit()->setText(before.left(start) + text + before.mid(end));
  // setText leaves the caret at the end of the whole text, so it is put back just after the
  // inserted part, at 4 in that example.
  Edit()->setCursorPosition(start + static_cast<int>(text.size()));
}
