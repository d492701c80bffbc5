/*
 * Builds labels, buttons and inputs with their object name and tag set, and presses a button on
 * behalf of its key. Each control is created with the given parent, which then owns and deletes
 * it.
 */
#include "accounts/ScreenParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kdt {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QString& tag) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    if (!tag.isEmpty())
        label->setProperty("tag", tag);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QString& tag) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Without this, Enter in a dialog could press the button.
    button->setAutoDefault(false);
    // A click leaves the focus in the field or grid where the user was working.
    button->setFocusPolicy(Qt::NoFocus);
    if (!tag.isEmpty())
        button->setProperty("tag", tag);
    return button;
}

QLineEdit* makeInput(QWidget* parent, const QString& name, const QString& rules, int maxLength,
                     bool rightAligned) {
    auto* input = new QLineEdit(parent);
    input->setObjectName(name);
    input->setProperty("tag", rules);
    input->setMaxLength(maxLength);
    if (rightAligned)
        input->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return input;
}

bool pressIfEnabled(QPushButton* button) {
    if (!button->isEnabled())
        return false;
    // click runs the connected slots before it returns, so the action is over when true is
    // reported.
    button->click();
    return true;
}

} // namespace kdt
