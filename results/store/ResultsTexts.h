#pragma once

#include <QCoreApplication>

namespace kdt {

// The context of the texts of a results import, in the reader's language.
struct ResultsTexts {
    Q_DECLARE_TR_FUNCTIONS(ResultsImport)
};

} // namespace kdt
