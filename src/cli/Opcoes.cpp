#include "Opcoes.h"

#include <QCoreApplication>

namespace norda::cli {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("norda-routing", text); }

qint64 inteiro(const QString &texto, const QString &opcao)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok || n <= 0)
        throw UsoInvalido(tr("%1: número inválido \"%2\"").arg(opcao, texto));
    return n;
}

QList<qint64> lista(const QString &texto, const QString &opcao)
{
    QList<qint64> numeros;
    for (const QString &parte : texto.split(u',', Qt::SkipEmptyParts))
        numeros << inteiro(parte, opcao);
    if (numeros.isEmpty())
        throw UsoInvalido(tr("%1: lista vazia").arg(opcao));
    return numeros;
}

QDate data(const QString &texto, const QString &opcao)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw UsoInvalido(tr("%1: data inválida \"%2\" (dd/mm/aaaa)").arg(opcao, texto));
    return d;
}

} // namespace

QString textoDeUso()
{
    return tr("uso: norda-routing [--db CONNINFO | --data-dir PASTA] [--json] [--language 1|2|3] COMANDO ...\n"
              "  export --company N [--from dd/mm/aaaa --to dd/mm/aaaa] (--orders 1,2,... | --all-pending)\n"
              "         [--folder PASTA] [--check] [--send-again]\n"
              "  import --company N ARQUIVO | import --company N --service\n"
              "  initial-load --company N products (--groups G,... | --all) [--folder PASTA]\n"
              "  initial-load --company N vehicles (--vehicles C,... | --all) [--folder PASTA]\n"
              "  initial-load --company N clients [--from dd/mm/aaaa --to dd/mm/aaaa] [--folder PASTA]\n"
              "  undo --company N ID_RETORNO\n"
              "  map --return ID --out ARQUIVO.png|ARQUIVO.svg\n"
              "status: 0 concluído, 1 recusado ou inconsistente (nada gravado), 2 erro\n");
}

Opcoes leOpcoes(const QStringList &argumentos)
{
    Opcoes o;
    QStringList posicionais;
    for (int i = 0; i < argumentos.size(); ++i) {
        const QString &a = argumentos.at(i);
        const auto valor = [&]() -> QString {
            if (i + 1 >= argumentos.size())
                throw UsoInvalido(tr("%1 precisa de um valor").arg(a));
            return argumentos.at(++i);
        };
        if (a == u"--db")
            o.conninfo = valor();
        else if (a == u"--data-dir")
            o.dataDir = valor();
        else if (a == u"--json")
            o.json = true;
        else if (a == u"--language")
            o.idioma = int(inteiro(valor(), a));
        else if (a == u"--company")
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
            throw UsoInvalido(tr("opção desconhecida: %1").arg(a));
        else
            posicionais << a;
    }
    if (posicionais.isEmpty())
        throw UsoInvalido(tr("falta o comando"));
    o.comando = posicionais.takeFirst();
    const auto exigeEmpresa = [&] {
        if (o.empresa <= 0)
            throw UsoInvalido(tr("%1 precisa de --company").arg(o.comando));
    };
    const auto semMaisArgumentos = [&] {
        if (!posicionais.isEmpty())
            throw UsoInvalido(tr("argumento inesperado: %1").arg(posicionais.first()));
    };
    if (o.de.isValid() != o.ate.isValid())
        throw UsoInvalido(tr("--from e --to vão juntos"));
    if (o.comando == u"export") {
        exigeEmpresa();
        if (o.pedidos.isEmpty() == !o.todosPendentes)
            throw UsoInvalido(tr("export precisa de --orders ou de --all-pending (um dos dois)"));
    } else if (o.comando == u"import") {
        exigeEmpresa();
        if (!o.servico && posicionais.size() == 1)
            o.arquivo = posicionais.takeFirst();
        else if (!o.servico || !posicionais.isEmpty())
            throw UsoInvalido(tr("import precisa de um ARQUIVO ou de --service"));
    } else if (o.comando == u"initial-load") {
        exigeEmpresa();
        if (posicionais.isEmpty())
            throw UsoInvalido(tr("initial-load precisa de products, vehicles ou clients"));
        o.carga = posicionais.takeFirst();
        if (o.carga != u"products" && o.carga != u"vehicles" && o.carga != u"clients")
            throw UsoInvalido(tr("initial-load precisa de products, vehicles ou clients"));
        if (o.carga != u"clients" && o.codigos.isEmpty() == !o.todos)
            throw UsoInvalido(tr("%1 precisa de uma lista de códigos ou de --all (um dos dois)").arg(o.carga));
    } else if (o.comando == u"undo") {
        exigeEmpresa();
        if (posicionais.size() != 1)
            throw UsoInvalido(tr("undo precisa do ID_RETORNO"));
        o.retorno = inteiro(posicionais.takeFirst(), QStringLiteral("ID_RETORNO"));
    } else if (o.comando == u"map") {
        if (o.retorno <= 0 || o.saida.isEmpty())
            throw UsoInvalido(tr("map precisa de --return e --out"));
        if (!o.saida.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)
            && !o.saida.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
            throw UsoInvalido(tr("map grava PNG ou SVG (--out ARQUIVO.png ou ARQUIVO.svg)"));
    } else {
        throw UsoInvalido(tr("comando desconhecido: %1").arg(o.comando));
    }
    semMaisArgumentos();
    return o;
}

} // namespace norda::cli
