#pragma once

#include <QString>

namespace norda::registry {

// One registration reply of the tax authority.
struct TXMLCadastro {
    QString XML;               // the whole reply, as received or as cached
    QString SituacaoRetorno;   // cStat: "111" one registration, "112" several; empty when the query failed
    QString MotivoRetorno;     // xMotivo, or why the query failed
    QString SituacaoCadastro;  // cSit: "1" enabled
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};

enum class TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

} // namespace norda::registry
