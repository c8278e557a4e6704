#pragma once

#include "LanguageDispatcher.h"

#include <QHash>
#include <QObject>
#include <QStringList>

namespace norda {

// The library data module: the module's database ("Data_Base", the host's connection) with its
// connection parameters, the language dispatcher and the grid texts' translation.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *parent = nullptr);

    // Connection parameter lines "NAME=value" of Database1; replaced as a whole by DBSync.
    QStringList Database1Params;
    QString databaseParam(const QString &name) const;

    LanguageDispatcher *siLangDispatcher_Main;

    // Grid texts read from "traducaodevexpress.ini" beside the host's executable, if present.
    QHash<QString, QString> cxLocalizer;
    bool cxLocalizerActive = false;

    void DataModuleCreate();
    // Makes the company the connection's current company.
    void SetEmpresa(double empresa);
};

} // namespace norda
