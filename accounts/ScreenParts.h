#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kdt {

// Small builders shared by the account screens: each control gets its documented objectName and,
// where it has one, its tag (dynamic property "tag").
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text,
                  const QString& tag = QString());
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QString& tag = QString());
QLineEdit* makeInput(QWidget* parent, const QString& name, const QString& rules, int maxLength,
                     bool rightAligned);
// The button's key works only while the button is enabled; true when it was pressed.
bool pressIfEnabled(QPushButton* button);

// The title the account and subscription messages carry.
inline const QString kMessageTitle = QStringLiteral("KDT Subscriptions");

} // namespace kdt
