#pragma once
// The workstation's language as start-up puts it in force: the "Systeem"/"Taal" setting, the
// program's translators and the string table's switch. 0 returns to the built-in texts.
#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Settings.h"

namespace kdt::test {

inline void switchDeskLanguage(int taal) {
    Settings::setValue(QStringLiteral("Systeem"), QStringLiteral("Taal"), QString::number(taal));
    InstallProgramLanguage();
    LanguageSetting = taal;
}

} // namespace kdt::test
