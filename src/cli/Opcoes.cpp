/*
 * Parses norda-routing's arguments in two passes. leArgumentos reads every argument, keeps only
 * the first error and fills the language from the environment when none is given. leOpcoes then
 * checks the combinations each command needs and throws UsoInvalido carrying the options read, so
 * the report can honour --json and --language. idiomaDaInvocacao reuses the first pass only for
 * the language, so it can be installed before any message is translated.
 */
#include "Opcoes.h"

#include <QCoreApplication>

namespace norda::cli {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("norda-routing", text); }

qint64 inteiro(const QString &texto, const QString &opcao)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    // Zero and negative numbers are refused as well as text; for example, " 12 " gives 12, while
    // "0" and "x" are refused.
    if (!ok || n <= 0)
        throw UsoInvalido(tr("%1: número inválido \"%2\"").arg(opcao, texto), {});
    return n;
}

QList<qint64> lista(const QString &texto, const QString &opcao)
{
    QList<qint64> numeros;
    // Empty parts are skipped: "1,,2," gives 1 and 2, and "," alone gives an empty list, which is
    // refused below.
    for (const QString &parte : texto.split(u',', Qt::SkipEmptyParts))
        numeros << inteiro(parte, opcao);
    if (numeros.isEmpty())
        throw UsoInvalido(tr("%1: lista vazia").arg(opcao), {});
    return numeros;
}

QDate data(const QString &texto, const QString &opcao)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw UsoInvalido(tr("%1: data inválida \"%2\" (dd/mm/aaaa)").arg(opcao, texto), {});
    return d;
}

// The language of a locale name such as "es_ES.UTF-8"; 0 for none.
int idiomaDoLocal(const QString &nome)
{
    // Only the prefix is checked: "es_ES.UTF-8" gives 2, "en_US" gives 3, "pt_BR" or "C" give 1,
    // and empty gives 0 so the next variable is tried.
    if (nome.startsWith(QStringLiteral("es")))
        return 2;
    if (nome.startsWith(QStringLiteral("en")))
        return 3;
    return nome.isEmpty() ? 0 : 1;
}

int idiomaDoAmbiente()
{
    // An unset or empty variable gives 0 and the next one is tried; if all three are empty, the
    // result is Portuguese (1).
    for (const char *variavel : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const int idioma = idiomaDoLocal(qEnvironmentVariable(variavel)))
            return idioma;
    return 1;
}

// Reads the options, each one even after a wrong one, so --json and --language hold wherever they
// are; the first reason is kept in `erro`.
Opcoes leArgumentos(const QStringList &argumentos, QStringList &posicionais, QString &erro)
{
    Opcoes o;
    // 0 marks "not given", so the environment is consulted after the loop; the struct's default of
    // 1 would hide that case.
    o.idioma = 0;
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString &a = argumentos.at(i);
        // valor advances i past the value, so whatever follows an option is taken as its value,
        // even text like "--json".
        const auto valor = [&]() -> QString {
            if (i + 1 >= argumentos.size())
                throw UsoInvalido(tr("%1 precisa de um valor").arg(a), {});
            return argumentos.at(++i);
        };
        // A bad argument is caught here and reading goes on, so a later --json or --language still
        // takes effect.
        try {
            if (a == u"--db")
                o.conninfo = valor();
            else if (a == u"--data-dir")
                o.dataDir = valor();
            else if (a == u"--create-data-dir")
                o.criaDataDir = true;
            else if (a == u"--json")
                o.json = true;
            else if (a == u"--help" || a == u"-h")
                o.ajuda = true;
            else if (a == u"--language") {
                const QString texto = valor();
                // Only the exact strings "1", "2" and "3" are accepted; " 2" is refused.
                if (texto != u"1" && texto != u"2" && texto != u"3")
                    throw UsoInvalido(tr("--language: 1 (português), 2 (espanhol) ou 3 (inglês), não \"%1\"").arg(texto), {});
                o.idioma = texto.toInt();
            } else if (a == u"--company")
                o.empresa = int(inteiro(valor(), a));
            else if (a == u"--from")
                o.de = data(valor(), a);
            else if (a == u"--to")
                o.ate = data(valor(), a);
            else if (a == u"--orders")
                o.pedidos = lista(valor(), a);
            else if (a == u"--all-pending")
                o.todosPendentes = true;
            else if (a == u"--all")
                o.todos = true;
            else if (a == u"--groups" || a == u"--vehicles")
                o.codigos = lista(valor(), a);
            else if (a == u"--folder")
                o.pasta = valor();
            else if (a == u"--check")
                o.conferir = true;
            else if (a == u"--send-again")
                o.reenviar = true;
            else if (a == u"--service")
                o.servico = true;
            else if (a == u"--return")
                o.retorno = inteiro(valor(), a);
            else if (a == u"--out")
                o.saida = valor();
            else if (a.startsWith(u"--"))
                throw UsoInvalido(tr("opção desconhecida: %1").arg(a), {});
            else
                posicionais << a;
        } catch (const UsoInvalido &e) {
            // Only the first error is kept; later ones are dropped.
            if (erro.isEmpty())
                erro = e.motivo();
        }
    }
    // The first positional argument is the command; the rest stay for leOpcoes.
    if (!posicionais.isEmpty())
        o.comando = posicionais.takeFirst();
    if (o.idioma == 0)
        o.idioma = idiomaDoAmbiente();
    return o;
}

} // namespace

QString textoDeUso()
{
    return tr("uso: norda-routing [--db CONNINFO | --data-dir PASTA [--create-data-dir]] [--json] [--language 1|2|3]\n"
              "       COMANDO ...\n"
              "  export --company N [--from dd/mm/aaaa --to dd/mm/aaaa] (--orders 1,2,... | --all-pending)\n"
              "         [--folder PASTA] [--check] [--send-again]\n"
              "  import --company N [--check] ARQUIVO | import --company N --service\n"
              "  initial-load --company N products (--groups G,... | --all) [--folder PASTA]\n"
              "  initial-load --company N vehicles (--vehicles C,... | --all) [--folder PASTA]\n"
              "  initial-load --company N clients [--from dd/mm/aaaa --to dd/mm/aaaa] [--folder PASTA]\n"
              "  undo --company N ID_RETORNO\n"
              "  map --return ID --out ARQUIVO.png|ARQUIVO.svg\n"
              "status: 0 concluído (também sem nada a fazer), 1 recusado ou inconsistente, 2 erro\n");
}

int idiomaDaInvocacao(const QStringList &argumentos)
{
    QStringList posicionais;
    QString erro;
    // Errors from reading are ignored here; only the language is wanted.
    return leArgumentos(argumentos, posicionais, erro).idioma;
}

Opcoes leOpcoes(const QStringList &argumentos)
{
    QStringList posicionais;
    QString erro;
    Opcoes o = leArgumentos(argumentos, posicionais, erro);
    // With --help, reading errors and missing options are not reported.
    if (o.ajuda)
        return o;
    // Each refusal carries the options read so far, so the error report knows --json and the
    // language.
    const auto recusa = [&](const QString &motivo) { throw UsoInvalido(motivo, o); };
    if (!erro.isEmpty())
        recusa(erro);
    if (o.comando.isEmpty())
        recusa(tr("falta o comando"));
    if (!o.conninfo.isEmpty() && (!o.dataDir.isEmpty() || o.criaDataDir))
        recusa(tr("--db não vai com --data-dir nem com --create-data-dir"));
    const auto exigeEmpresa = [&] {
        if (o.empresa <= 0)
            recusa(tr("%1 precisa de --company").arg(o.comando));
    };
    if (o.de.isValid() != o.ate.isValid())
        recusa(tr("--from e --to vão juntos"));
    if (o.comando == u"export") {
        exigeEmpresa();
        // Exactly one of the two is required: both together, or neither, are refused.
        if (o.pedidos.isEmpty() == !o.todosPendentes)
            recusa(tr("export precisa de --orders ou de --all-pending (um dos dois)"));
    } else if (o.comando == u"import") {
        exigeEmpresa();
        // Without --service, exactly one positional argument is the file; with --service, none may
        // be given.
        if (!o.servico && posicionais.size() == 1)
            o.arquivo = posicionais.takeFirst();
        else if (!o.servico || !posicionais.isEmpty())
            recusa(tr("import precisa de um ARQUIVO ou de --service"));
        if (o.conferir && o.servico)
            recusa(tr("import --check confere um ARQUIVO, não --service"));
    } else if (o.comando == u"initial-load") {
        exigeEmpresa();
        if (posicionais.isEmpty())
            recusa(tr("initial-load precisa de products, vehicles ou clients"));
        o.carga = posicionais.takeFirst();
        if (o.carga != u"products" && o.carga != u"vehicles" && o.carga != u"clients")
            recusa(tr("initial-load precisa de products, vehicles ou clients"));
        // products and vehicles need either a code list or --all, but not both; clients needs
        // neither.
        if (o.carga != u"clients" && o.codigos.isEmpty() == !o.todos)
            recusa(tr("%1 precisa de uma lista de códigos ou de --all (um dos dois)").arg(o.carga));
    } else if (o.comando == u"undo") {
        exigeEmpresa();
        if (posicionais.size() != 1)
            recusa(tr("undo precisa do ID_RETORNO"));
        try {
            o.retorno = inteiro(posicionais.takeFirst(), QStringLiteral("ID_RETORNO"));
        } catch (const UsoInvalido &e) {
            // The ID's parse error is rethrown with the options read so far.
            recusa(e.motivo());
        }
    } else if (o.comando == u"map") {
        // map is the only command that does not need --company.
        if (o.retorno <= 0 || o.saida.isEmpty())
            recusa(tr("map precisa de --return e --out"));
        if (!o.saida.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)
            && !o.saida.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
            recusa(tr("map grava PNG ou SVG (--out ARQUIVO.png ou ARQUIVO.svg)"));
    } else {
        recusa(tr("comando desconhecido: %1").arg(o.comando));
    }
    // Any positional argument the command did not take is refused, naming the first one.
    if (!posicionais.isEmpty())
        recusa(tr("argumento inesperado: %1").arg(posicionais.first()));
    return o;
}

} // namespace norda::cli
