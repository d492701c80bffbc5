#pragma once

#include "core/TransponderCode.h"
#include "pigeons/RaceCategoryBoxes.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class frmDuif;
}

namespace kdt {

class Database;

// The new-pigeon dialog: collects and checks one pigeon's band, name, sex, colour, date of birth
// and race categories, has its transponder read, and hands it on in NewPigeon with
// DialogResult 0 (-1 when cancelled). Sex and colour are preset once, when it opens: what the
// clerk chose stays through every message and window switch.
class frmDuif : public QDialog {
    Q_OBJECT
public:
    // Whether the opener's entry list holds a pigeon with this country code and badge.
    using PigeonListed = std::function<bool(const QString& country, const QString& badge)>;
    // The pigeon of the opener's entry list that holds this transponder code.
    using TransponderListed = TransponderHolderLookup;

    frmDuif(Database& database, QWidget* parent);
    // On the program's database.
    explicit frmDuif(QWidget* parent = nullptr);
    ~frmDuif() override;

    void setPigeonListed(PigeonListed check) { pigeonListed_ = std::move(check); }
    void setTransponderListed(TransponderListed check) { transponderListed_ = std::move(check); }

    // Country, Badge, Name, Date of Birth, Year.
    std::array<QLineEdit*, 5> txtDuif{};
    QComboBox* lstGeslacht = nullptr;
    QComboBox* lstKleur = nullptr;
    RaceBoxes chkRace{};
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void reject() override;

private:
    void loadLists();
    void presetChoices();
    void bindKeys();
    // The first failing check's message, with the focus on its field; true when all pass.
    bool checksPass();
    void addPigeon();

    std::unique_ptr<Ui::frmDuif> ui_;
    Database& db_;
    PigeonListed pigeonListed_;
    TransponderListed transponderListed_;
};

} // namespace kdt
