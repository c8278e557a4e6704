/*
 * Builds the library data module. The constructor names the object and its dispatcher, sets the
 * default connection parameter lines, then loads the grid translation from the ini file beside the
 * executable. databaseParam reads those lines back by name, and SetEmpresa runs one statement on
 * the attached connection.
 */
#include "TDataModule_Library.h"

#include "db/Statement.h"
#include "ui/GridTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

namespace norda {

TDataModule_Library::TDataModule_Library(QObject *parent)
    : QObject(parent), siLangDispatcher_Main(new LanguageDispatcher(this))
{
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    Database1Params = {QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"), QStringLiteral("DEFAULT COMPANY=1")};
    DataModuleCreate();
}

QString TDataModule_Library::databaseParam(const QString &name) const
{
    // Matching ignores case and needs the '=': for "DEFAULT COMPANY=1", databaseParam("default
    // company") returns "1". A name without a line gives an empty string, and among duplicate
    // lines the first one wins.
    const QString prefix = name + u'=';
    for (const QString &line : Database1Params)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return {};
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/traducaodevexpress.ini");
    if (!QFile::exists(path))
        return;
    // The file holds one section per language; the grids use the second one.
    QSettings ini(path, QSettings::IniFormat);
    const QStringList sections = ini.childGroups();
    if (sections.size() < 2)
        return;
    ini.beginGroup(sections.at(1));
    for (const QString &key : ini.childKeys())
        cxLocalizer.insert(key, ini.value(key).toString());
    ini.endGroup();
    cxLocalizerActive = true;
    ui::setGridTexts(cxLocalizer);
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    db::Statement(QStringLiteral("SELECT norda.pkg_norda_set_empresa(:empresa)")).bind(QStringLiteral("empresa"), empresa).exec();
}

} // namespace norda
