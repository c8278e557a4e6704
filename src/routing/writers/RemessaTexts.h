/*
 * Holds the writers' user texts, translated under the context "RemessaWriters" rather than the
 * struct's own name. WriterFrame.cpp passes that same context to QCoreApplication::translate, so
 * all the writers' strings share one translation context.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

namespace norda::routing::writers {

// The writers' messages.
struct RemessaTexts {
    Q_DECLARE_TR_FUNCTIONS(RemessaWriters)
public:
    static QString arquivoGerado() { return tr("Arquivo gerado com sucesso!"); }
    static QString arquivosGerados() { return tr("Arquivos gerados com sucesso!"); }
    static QString falhaClientes()
    {
        // The failure texts end with a space because executaGerador appends the error's text
        // directly after them.
        return tr("Não foi possível gerar o arquivo de remessa para clientes! \rOcorreu o seguinte erro: ");
    }
    static QString falhaProdutos()
    {
        return tr("Não foi possível gerar o arquivo de remessa para produtos! \rOcorreu o seguinte erro: ");
    }
    static QString falhaPedidos()
    {
        return tr("Não foi possível gerar o arquivo de remessa para pedidos! \rOcorreu o seguinte erro: ");
    }
    static QString falhaVeiculos()
    {
        return tr("Não foi possível gerar o arquivo de remessa para veículos! \rOcorreu o seguinte erro: ");
    }
};

} // namespace norda::routing::writers
