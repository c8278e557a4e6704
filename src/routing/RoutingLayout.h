#pragma once

#include <QString>
#include <QVariant>

namespace norda::routing {

// What a company's layout code (sales parameter LAYOUT_EXPORTACAO_DADOS) decides about the routing
// window: its caption, which pages and buttons it shows and how its send buttons read.
class RoutingLayout {
public:
    enum Code { GenericPlanner = 1, Visilog = 2, Pathfind = 3, Ravex = 4, Roadnet = 5 };

    explicit RoutingLayout(const QVariant &code) : m_code(code.isNull() ? 0 : code.toInt()) {}

    int code() const { return m_code; }
    // Window caption set at show; empty for a code without one (the window keeps its caption).
    QString caption() const;
    // "&Processar Retorno" and the "Roteirizados" tab.
    bool showsRouteReturns() const { return m_code >= Visilog && m_code <= Roadnet; }
    // Its routes come back in a return file (importadorDeArquivo), which "Conferir" previews.
    bool returnsFiles() const { return m_code == Pathfind || m_code == Roadnet; }
    // The "Carga Inicial" page.
    bool showsInitialLoads() const { return m_code >= Pathfind && m_code <= Roadnet; }
    // Ravex sends orders and vehicles through its API: "Enviar" buttons, only the vehicle load,
    // and the vehicles' Ravex id shown.
    bool sendsThroughApi() const { return m_code == Ravex; }
    // Roadnet takes no vehicle load.
    bool takesVehicleLoad() const { return m_code != Roadnet; }

private:
    int m_code;
};

} // namespace norda::routing
