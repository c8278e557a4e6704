/*
 * Writes a one-sheet .xlsx workbook through libxlsxwriter and turns every library failure into
 * NordaError. gravaPlanilha reserves a temporary file beside the target and has Pasta build the
 * workbook into it. It writes the titles and then each cell through gravaCelula, and renames the
 * temporary file over the target. Until that rename succeeds, the QTemporaryFile deletes the file
 * when it goes out of scope. Pasta owns the lxw_workbook and closes it once, either in fecha or in
 * its destructor while an exception unwinds.
 */
#include "PlanilhaExportacao.h"

#include "frame/Errors.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace norda::routing {

namespace {

void verifica(lxw_error erro)
{
    if (erro != LXW_NO_ERROR)
        throw NordaError(QString::fromUtf8(lxw_strerror(erro)));
}

template <typename T>
T *exige(T *objeto, const char *operacao)
{
    if (!objeto)
        throw NordaError(QString::fromLatin1(operacao));
    return objeto;
}

// The workbook being written; closing it writes the file.
class Pasta {
public:
    explicit Pasta(const QString &path)
        : m_workbook(exige(workbook_new(QFile::encodeName(path).constData()), "workbook_new"))
    {
    }
    ~Pasta()
    {
        if (m_workbook)
            workbook_close(m_workbook);
    }
    Pasta(const Pasta &) = delete;
    Pasta &operator=(const Pasta &) = delete;

    lxw_workbook *get() const { return m_workbook; }
    void fecha()
    {
        // m_workbook is cleared before closing, so the destructor never closes the same workbook
        // again, even when workbook_close reports an error and verifica throws.
        lxw_workbook *workbook = m_workbook;
        m_workbook = nullptr;
        verifica(workbook_close(workbook));
    }

private:
    lxw_workbook *m_workbook;
};

void gravaCelula(lxw_worksheet *sheet, lxw_row_t linha, lxw_col_t coluna, const QVariant &valor, lxw_format *data)
{
    // Only Double, Int and LongLong become numeric cells; any other type, including other numeric
    // ones, is written as its toString text.
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        verifica(worksheet_write_number(sheet, linha, coluna, valor.toDouble(), nullptr));
        return;
    case QMetaType::QDate: {
        const QDate d = valor.toDate();
        // An invalid date leaves the cell blank, as an empty text does in the default branch.
        if (!d.isValid())
            return;
        lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
        verifica(worksheet_write_datetime(sheet, linha, coluna, &dt, data));
        return;
    }
    default: {
        const QString texto = valor.toString();
        if (!texto.isEmpty())
            verifica(worksheet_write_string(sheet, linha, coluna, texto.toUtf8().constData(), nullptr));
    }
    }
}

} // namespace

void gravaPlanilha(const QString &path, const QString &nomePlanilha, const QList<ColunaPlanilha> &colunas,
                   int linhas, const std::function<QVariant(int linha, int coluna)> &valor,
                   const std::function<void(int linha)> &aposLinha)
{
    const QFileInfo alvo(path);
    // The temporary file is a hidden name in the target's own folder, so the final rename stays in
    // one directory. For example, /x/PED.xlsx is built as /x/.PED.xlsx.ab12Cd.
    QTemporaryFile temp(alvo.absolutePath() + QStringLiteral("/.") + alvo.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        throw NordaError(temp.errorString());
    // Readable by the planner's pickup, like the text files.
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    // The temporary file is closed at once: it only reserves the name and permissions.
    // libxlsxwriter writes the file by path, while temp keeps its auto-remove.
    temp.close();

    {
        Pasta pasta(temp.fileName());
        lxw_worksheet *sheet = exige(
            workbook_add_worksheet(pasta.get(), nomePlanilha.toUtf8().constData()), "workbook_add_worksheet");
        lxw_format *data = exige(workbook_add_format(pasta.get()), "workbook_add_format");
        format_set_num_format(data, "dd/mm/yyyy");

        for (lxw_col_t c = 0; c < lxw_col_t(colunas.size()); ++c) {
            verifica(worksheet_set_column(sheet, c, c, colunas.at(c).largura, nullptr));
            verifica(worksheet_write_string(sheet, 0, c, colunas.at(c).titulo.toUtf8().constData(), nullptr));
        }
        // Data go from sheet row 1 (0-based), below the titles; aposLinha(r) runs after each
        // record's cells are written.
        for (int r = 0; r < linhas; ++r) {
            for (lxw_col_t c = 0; c < lxw_col_t(colunas.size()); ++c)
                gravaCelula(sheet, lxw_row_t(r + 1), c, valor(r, int(c)), data);
            aposLinha(r);
        }
        pasta.fecha();
    }

    // When the rename fails, auto-remove is still on and the partly reserved temporary file is
    // deleted as temp leaves scope.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw NordaError(QString::fromLocal8Bit(std::strerror(errno)));
    // Auto-remove is turned off only after a successful rename, when the temporary name no longer
    // exists.
    temp.setAutoRemove(false);
}

} // namespace norda::routing
