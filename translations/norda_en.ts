<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GridExport</name>
    <message>
        <location filename="../src/frame/GridExport.cpp" line="16"/>
        <source>Exportar dados do grid</source>
        <translation>Export grid data</translation>
    </message>
    <message>
        <location filename="../src/frame/GridExport.cpp" line="22"/>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>File already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <location filename="../src/frame/GridExport.cpp" line="35"/>
        <source>Formato XLS não suportado; use XLSX.</source>
        <translation>XLS format not supported; use XLSX.</translation>
    </message>
    <message>
        <location filename="../src/frame/GridExport.cpp" line="37"/>
        <source>Extensão de arquivo não suportada!</source>
        <translation>File extension not supported!</translation>
    </message>
    <message>
        <location filename="../src/frame/GridExport.cpp" line="39"/>
        <source>Exportação do grid concluída.</source>
        <translation>Grid export completed.</translation>
    </message>
</context>
<context>
    <name>CadastroSefaz</name>
    <message>
        <location filename="../src/registry/CadastroSefaz.cpp" line="114"/>
        <source>Resposta da Sefaz incompleta ou malformada.</source>
        <translation>Incomplete or malformed SEFAZ reply.</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <location filename="../src/registry/HttpExchange.cpp" line="71"/>
        <source>Tempo total esgotado (%1 ms) em %2</source>
        <translation>Overall time limit reached (%1 ms) at %2</translation>
    </message>
    <message>
        <location filename="../src/registry/HttpExchange.cpp" line="75"/>
        <source>Resposta maior que %1 bytes em %2</source>
        <translation>Reply larger than %1 bytes at %2</translation>
    </message>
    <message>
        <location filename="../src/registry/HttpExchange.cpp" line="85"/>
        <source>Resposta incompleta (%1 de %2 bytes) em %3</source>
        <translation>Incomplete reply (%1 of %2 bytes) at %3</translation>
    </message>
    <message>
        <location filename="../src/registry/HttpOnce.cpp" line="225"/>
        <source>Tempo de leitura esgotado (%1 ms) em %2</source>
        <translation>Read time-out (%1 ms) at %2</translation>
    </message>
    <message>
        <location filename="../src/registry/HttpOnce.cpp" line="227"/>
        <source>Certificado do servidor recusado: </source>
        <translation>Server certificate refused: </translation>
    </message>
    <message>
        <location filename="../src/registry/HttpOnce.cpp" line="230"/>
        <source>Conexão encerrada pelo servidor sem resposta em %1</source>
        <translation>Connection closed by the server without an answer at %1</translation>
    </message>
    <message>
        <location filename="../src/registry/HttpOnce.cpp" line="259"/>
        <source>Redirecionamento recusado para %1</source>
        <translation>Redirect to %1 refused</translation>
    </message>
    <message>
        <location filename="../src/registry/HttpOnce.cpp" line="264"/>
        <source>Redirecionamentos demais em %1</source>
        <translation>Too many redirects at %1</translation>
    </message>
    <message>
        <source>Consulta cancelada em %1</source>
        <translation>Query cancelled at %1</translation>
    </message>
</context>
<context>
    <name>IKTXCep</name>
    <message>
        <location filename="../src/registry/IKTXCep.cpp" line="46"/>
        <source>caractere nulo</source>
        <translation>null character</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <location filename="../src/frame/Module.cpp" line="73"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>Server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>OrderExport</name>
    <message>
        <location filename="../src/routing/export/RegistroEnvio.cpp" line="63"/>
        <source>Pedido %1: arquivo %2</source>
        <translation>Order %1: file %2</translation>
    </message>
    <message>
        <location filename="../src/routing/export/RegistroEnvio.cpp" line="64"/>
        <source>Pedido %1: não está registrado como enviado</source>
        <translation>Order %1: is not registered as sent</translation>
    </message>
    <message>
        <location filename="../src/routing/export/RegistroEnvio.cpp" line="66"/>
        <source>Outra sessão exportou pedidos desta lista depois que ela foi pesquisada; nada foi gravado nem registrado. Pesquise a lista novamente.
%1</source>
        <translation>Another session exported orders of this list after it was searched; nothing was written or registered. Search the list again.
%1</translation>
    </message>
    <message>
        <location filename="../src/routing/export/ArquivoExportacao.cpp" line="110"/>
        <source>Gerando Arquivo </source>
        <translation>Generating File </translation>
    </message>
    <message>
        <location filename="../src/routing/export/ArquivoExportacao.cpp" line="149"/>
        <source>Erro ao Salvar o arquivo no caminho </source>
        <translation>Error saving the file to the path </translation>
    </message>
    <message>
        <location filename="../src/routing/export/ArquivoExportacao.cpp" line="172"/>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário configurar o &quot;Caminho Arquivo Exportação&quot; nos Parâmetros Venda aba &quot;Roteirização&quot;. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! The &quot;Export File Path&quot; must be configured in the Sales Parameters, &quot;Routing&quot; tab. Please check.</translation>
    </message>
    <message>
        <location filename="../src/routing/export/OrderExport.cpp" line="138"/>
        <location filename="../src/routing/export/OrderExport.cpp" line="182"/>
        <source>Arquivo gerado com sucesso!</source>
        <translation>File generated successfully!</translation>
    </message>
    <message>
        <location filename="../src/routing/export/OrderExport.cpp" line="191"/>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! At least one order must be selected. Please check.</translation>
    </message>
    <message>
        <location filename="../src/routing/export/OrderExport.cpp"/>
        <source>Não foi possível confirmar o registro dos pedidos: a conexão com o banco de dados foi perdida (%1). A exportação será concluída, ou desfeita, na próxima abertura da janela de roteirização.</source>
        <translation>The registration of the orders could not be confirmed: the connection to the database was lost (%1). The export will be completed, or undone, the next time the routing window opens.</translation>
    </message>
    <message>
        <location filename="../src/routing/export/OrderExport.cpp"/>
        <source>Os pedidos foram registrados como enviados, mas os arquivos ainda não puderam ser colocados na pasta (%1). A exportação será concluída na próxima abertura da janela de roteirização.</source>
        <translation>The orders were registered as sent, but the files could not be placed in the folder yet (%1). The export will be completed the next time the routing window opens.</translation>
    </message>
    <message>
        <location filename="../src/routing/export/DiarioExportacao.cpp"/>
        <source>Uma exportação interrompida foi concluída: os pedidos já estavam registrados como enviados e estes arquivos foram colocados na pasta:
%1</source>
        <translation>An interrupted export was completed: the orders were already registered as sent and these files were placed in the folder:
%1</translation>
    </message>
    <message>
        <location filename="../src/routing/export/DiarioExportacao.cpp"/>
        <source>Uma exportação interrompida registrou os pedidos como enviados, mas estes arquivos não foram encontrados:
%1</source>
        <translation>An interrupted export registered the orders as sent, but these files were not found:
%1</translation>
    </message>
    <message>
        <location filename="../src/routing/export/DiarioExportacao.cpp"/>
        <source>Uma exportação interrompida registrou os pedidos como enviados, mas estes arquivos ainda não puderam ser colocados na pasta; nova tentativa na próxima abertura:
%1</source>
        <translation>An interrupted export registered the orders as sent, but these files could not be placed in the folder yet; they will be tried again at the next opening:
%1</translation>
    </message>
    <message>
        <location filename="../src/routing/export/DiarioExportacao.cpp"/>
        <source>Não foi possível remover o arquivo &quot;%1&quot;.</source>
        <translation>Could not remove the file &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>OrderLists</name>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="42"/>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="43"/>
        <source>Romaneio</source>
        <translation>Load Manifest</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="44"/>
        <source>Região Venda</source>
        <translation>Sales Region</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="46"/>
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="47"/>
        <source>Bairro</source>
        <translation>Neighborhood</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="48"/>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="49"/>
        <source>Vendedor</source>
        <translation>Salesperson</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="50"/>
        <source>Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="51"/>
        <source>Entrega</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="52"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="53"/>
        <source>Volumes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="58"/>
        <location filename="../src/routing/OrderLists.cpp" line="62"/>
        <source>Razão Social</source>
        <translation>Legal Name</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="61"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="65"/>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="66"/>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bloqueado na SEFAZ</source>
        <translation>Blocked at SEFAZ</translation>
    </message>
    <message>
        <source>Enviado em</source>
        <translation>Sent On</translation>
    </message>
</context>
<context>
    <name>Pesquisa</name>
    <message>
        <location filename="../src/utility/PesquisaSql.cpp" line="12"/>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>RelatorioInconsistencias</name>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="31"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="32"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="33"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="34"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="35"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="36"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="56"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>Could not start printing the report.</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="133"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies Report</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="135"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="136"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
</context>
<context>
    <name>RemessaFile</name>
    <message>
        <location filename="../src/routing/writers/RemessaFile.cpp" line="16"/>
        <source>Pasta de gravação do arquivo não informada.</source>
        <translation>The folder to save the file in was not specified.</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaFile.cpp" line="18"/>
        <source>Não foi possível criar a pasta &quot;%1&quot;.</source>
        <translation>Could not create the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaFile.cpp" line="35"/>
        <source>Não foi possível criar o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not create the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaFile.cpp" line="49"/>
        <source>O arquivo &quot;%1&quot; já existe.</source>
        <translation>The file &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaFile.cpp" line="51"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>Could not write the file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>RemessaWriters</name>
    <message>
        <location filename="../src/routing/writers/RemessaTexts.h" line="12"/>
        <source>Arquivo gerado com sucesso!</source>
        <translation>File generated successfully!</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaTexts.h" line="13"/>
        <source>Arquivos gerados com sucesso!</source>
        <translation>Files generated successfully!</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaTexts.h" line="16"/>
        <source>Não foi possível gerar o arquivo de remessa para clientes! <byte value="xd"/>Ocorreu o seguinte erro: </source>
        <translation>Could not generate the customer shipment file! <byte value="xd"/>The following error occurred: </translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaTexts.h" line="20"/>
        <source>Não foi possível gerar o arquivo de remessa para produtos! <byte value="xd"/>Ocorreu o seguinte erro: </source>
        <translation>Could not generate the product shipment file! <byte value="xd"/>The following error occurred: </translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaTexts.h" line="24"/>
        <source>Não foi possível gerar o arquivo de remessa para pedidos! <byte value="xd"/>Ocorreu o seguinte erro: </source>
        <translation>Could not generate the order shipment file! <byte value="xd"/>The following error occurred: </translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaTexts.h" line="28"/>
        <source>Não foi possível gerar o arquivo de remessa para veículos! <byte value="xd"/>Ocorreu o seguinte erro: </source>
        <translation>Could not generate the vehicle shipment file! <byte value="xd"/>The following error occurred: </translation>
    </message>
    <message>
        <location filename="../src/routing/writers/WriterFrame.cpp" line="54"/>
        <source>Gerando arquivo </source>
        <translation>Generating file </translation>
    </message>
    <message>
        <location filename="../src/routing/writers/FormataCampo.cpp"/>
        <source>O valor &quot;%1&quot; do campo %2 (%3) não cabe no formato do arquivo.</source>
        <translation>The value &quot;%1&quot; of the field %2 (%3) does not fit the file's format.</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/WriterFrame.cpp"/>
        <source>pedido %1</source>
        <translation>order %1</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/WriterFrame.cpp"/>
        <source>produto %1</source>
        <translation>product %1</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/WriterFrame.cpp"/>
        <source>veículo %1</source>
        <translation>vehicle %1</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/WriterFrame.cpp"/>
        <source>linha %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/WriterFrame.cpp"/>
        <source>%1 (arquivo &quot;%2&quot;)</source>
        <translation>%1 (file &quot;%2&quot;)</translation>
    </message>
</context>
<context>
    <name>RetornoRoteirizador</name>
    <message>
        <source>Pasta temporária não criada: %1</source>
        <translation>Temporary folder not created: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>RoadnetReturnFile</name>
    <message>
        <source>Linha %1, campo %2: &quot;%3&quot; não é um número válido.</source>
        <translation>Line %1, field %2: &quot;%3&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>Linha %1, campo 4: &quot;%2&quot; não é uma data válida.</source>
        <translation>Line %1, field 4: &quot;%2&quot; is not a valid date.</translation>
    </message>
    <message>
        <source>Linha %1: a rota 0 no início do arquivo não pertence a nenhuma rota.</source>
        <translation>Line %1: route 0 at the start of the file belongs to no route.</translation>
    </message>
    <message>
        <source>Linha %1, campo %2: &quot;%3&quot; não é um número de pedido válido.</source>
        <translation>Line %1, field %2: &quot;%3&quot; is not a valid order number.</translation>
    </message>
</context>
<context>
    <name>RouteImport</name>
    <message>
        <source>Veículo não cadastrado.</source>
        <translation>Vehicle not registered.</translation>
    </message>
    <message>
        <source>O pedido não é da empresa selecionada.</source>
        <translation>The order does not belong to the selected company.</translation>
    </message>
    <message>
        <source>O pedido já está vinculado ao romaneio %1.</source>
        <translation>The order is already linked to load %1.</translation>
    </message>
    <message>
        <source>O pedido está cancelado ou reprovado.</source>
        <translation>The order is cancelled or rejected.</translation>
    </message>
    <message>
        <source>Não foi possível confirmar a importação: a conexão com o banco de dados foi perdida (%1). Se o retorno %2 aparecer na lista &quot;Roteirizados&quot;, ele foi importado; senão, importe o arquivo de novo.</source>
        <translation>The import could not be confirmed: the connection to the database was lost (%1). If return %2 appears in the &quot;Roteirizados&quot; list, it was imported; otherwise, import the file again.</translation>
    </message>
    <message>
        <source>O romaneio %1 não existe mais.</source>
        <translation>Load %1 no longer exists.</translation>
    </message>
    <message>
        <source>O retorno %1 não existe mais.</source>
        <translation>Return %1 no longer exists.</translation>
    </message>
</context>
<context>
    <name>RoutingLayout</name>
    <message>
        <location filename="../src/routing/RoutingLayout.cpp" line="10"/>
        <source>Integração Pedidos Roteirizador</source>
        <translation>Route Planner Order Integration</translation>
    </message>
    <message>
        <location filename="../src/routing/RoutingLayout.cpp" line="11"/>
        <source>Integração Pedidos - Visilog</source>
        <translation>Order Integration - Visilog</translation>
    </message>
    <message>
        <location filename="../src/routing/RoutingLayout.cpp" line="12"/>
        <source>Integração Pedidos Pathfind</source>
        <translation>Pathfind Order Integration</translation>
    </message>
    <message>
        <location filename="../src/routing/RoutingLayout.cpp" line="13"/>
        <source>Integração Pedidos Ravex 2.0</source>
        <translation>Ravex 2.0 Order Integration</translation>
    </message>
    <message>
        <location filename="../src/routing/RoutingLayout.cpp" line="14"/>
        <source>Integração Pedidos Roadnet</source>
        <translation>Roadnet Order Integration</translation>
    </message>
</context>
<context>
    <name>XlsxWriter</name>
    <message>
        <location filename="../src/frame/ui/XlsxWriter.cpp" line="28"/>
        <source>Não foi possível gravar a planilha &quot;%1&quot;: %2</source>
        <translation>Could not write the spreadsheet &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/frame/ui/XlsxWriter.cpp" line="132"/>
        <source>linhas demais para uma planilha</source>
        <translation>too many rows for a spreadsheet</translation>
    </message>
</context>
<context>
    <name>norda::AbaRoteirizados</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Data Importação</source>
        <translation>Import Date</translation>
    </message>
    <message>
        <source>Inconsistências</source>
        <translation>Inconsistencies</translation>
    </message>
    <message>
        <source>Visualizar Detalhes</source>
        <translation>View Details</translation>
    </message>
    <message>
        <source>Excluir Rota</source>
        <translation>Delete Route</translation>
    </message>
    <message>
        <source>Visualizar Arquivo de Retorno</source>
        <translation>View Return File</translation>
    </message>
    <message>
        <source>Processar Arquivo de Retorno</source>
        <translation>Process Return File</translation>
    </message>
    <message>
        <source>O processamento de retorno deste roteirizador chega em uma versão futura.</source>
        <translation>Return processing for this route planner comes in a future version.</translation>
    </message>
    <message>
        <source>Deseja Confirmar o Processo de Retorno?</source>
        <translation>Do you want to confirm the return process?</translation>
    </message>
    <message>
        <source>Atenção! Selecione a empresa que deseja fazer a importação.</source>
        <translation>Attention! Select the company to import for.</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Arquivos de Texto (*.txt *.TXT)</source>
        <translation>Text Files (*.txt *.TXT)</translation>
    </message>
    <message>
        <source>Deseja desfazer a rota importada pelo sistema?</source>
        <translation>Do you want to undo the route imported by the system?</translation>
    </message>
    <message>
        <source>Processo desfazer rota Ravex não permitido.</source>
        <translation>Undoing a Ravex route is not allowed.</translation>
    </message>
    <message>
        <source>A rota não pode ser desfeita, verifique o motivo no campo inconsistências.</source>
        <translation>The route cannot be undone; see the reason in the inconsistencies field.</translation>
    </message>
    <message>
        <source>Processo desfazer rota concluído.</source>
        <translation>Route undo completed.</translation>
    </message>
    <message>
        <source>A rota já foi desfeita por outra sessão; não há nada a desfazer.</source>
        <translation>The route was already undone by another session; there is nothing to undo.</translation>
    </message>
    <message>
        <source>Não foi Encontrada rotas Ativas nesse Período!</source>
        <translation>No active routes were found in this period!</translation>
    </message>
    <message>
        <source>Conferir</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Conferir um arquivo de retorno: os romaneios que a importação criaria e as inconsistências, sem gravar nada</source>
        <translation>Check a return file: the loads its import would create and the inconsistencies, storing nothing</translation>
    </message>
    <message>
        <source>Este roteirizador não devolve as rotas em arquivo: não há o que conferir.</source>
        <translation>This planner does not return its routes in a file: there is nothing to check.</translation>
    </message>
    <message>
        <source>Nenhum retorno listado no período.</source>
        <translation>No return listed in the period.</translation>
    </message>
</context>
<context>
    <name>norda::TF_Erro</name>
    <message>
        <location filename="../src/frame/TF_Erro.cpp" line="42"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../src/frame/TF_Erro.cpp" line="72"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/frame/TF_Erro.cpp" line="81"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location filename="../src/frame/TF_Erro.cpp" line="84"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>norda::TF_ExpedicaoLogin</name>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="76"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="81"/>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Enter the user name and password</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="93"/>
        <source>&amp;Usuário</source>
        <translation>&amp;User</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="95"/>
        <source>&amp;Senha</source>
        <translation>&amp;Password</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="148"/>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user name do not match!</translation>
    </message>
</context>
<context>
    <name>norda::TF_Global_Form5</name>
    <message>
        <location filename="../src/frame/TF_Global_Form5.cpp" line="11"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>norda::TF_ImportacaoRoadnetRotas</name>
    <message>
        <source>Importação Roadnet Inconsistências</source>
        <translation>Roadnet Import Inconsistencies</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
</context>
<context>
    <name>norda::TF_ImportacaoRotas</name>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Arquivo importado com sucesso!</source>
        <translation>File imported successfully!</translation>
    </message>
    <message>
        <source>Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.</source>
        <translation>The listed orders were not imported; the data has inconsistencies! Please check.</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo. Ocorreu o seguinte erro: </source>
        <translation>The file could not be imported. The following error occurred: </translation>
    </message>
    <message>
        <source>Abrir pasta</source>
        <translation>Open folder</translation>
    </message>
</context>
<context>
    <name>norda::TF_IntegracaoPedidosRoteirizacao</name>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="122"/>
        <source>Integração Roteirização</source>
        <translation>Routing Integration</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="131"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="131"/>
        <source>Localizar Pedidos</source>
        <translation>Find Orders</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="132"/>
        <source>&amp;Gerar</source>
        <translation>&amp;Generate</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="132"/>
        <source>Gerar Arquivo Exportação</source>
        <translation>Generate Export File</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="133"/>
        <source>&amp;Processar Retorno</source>
        <translation>&amp;Process Return</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="134"/>
        <source>Processar Arquivo de Retorno</source>
        <translation>Process Return File</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="169"/>
        <source>Pedidos</source>
        <translation>Orders</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="180"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="183"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="193"/>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="196"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="216"/>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="197"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="218"/>
        <source>Desmarcar Todos</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="198"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="220"/>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="200"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="222"/>
        <source>Gerar arquivo de Conferência no Excel</source>
        <translation>Generate Verification File in Excel</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="204"/>
        <source>Inconsistentes</source>
        <translation>Inconsistent</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="208"/>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="212"/>
        <source>Enviados</source>
        <translation>Sent</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="226"/>
        <source>Roteirizados</source>
        <translation>Routed</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="249"/>
        <source>Carga Inicial</source>
        <translation>Initial Load</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="254"/>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="256"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="267"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="279"/>
        <source>Gerar Carga</source>
        <translation>Generate Load</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="261"/>
        <source>Veículos</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="271"/>
        <source>Clientes</source>
        <translation>Customers</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="275"/>
        <source>Clientes com Fatramento entre</source>
        <translation>Customers invoiced between</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="277"/>
        <source>e</source>
        <translation>and</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="289"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="291"/>
        <source>ID Ravex</source>
        <translation>Ravex ID</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="292"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="293"/>
        <source>Placa</source>
        <translation>License Plate</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="293"/>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="294"/>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="295"/>
        <source>Proprietário</source>
        <translation>Owner</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="359"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="360"/>
        <source>Enviar</source>
        <translation>Send</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="447"/>
        <source>Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?</source>
        <translation>Confirm the generation of the Routing Shipment Files for the selected orders?</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Gera o arquivo dos pedidos marcados na aba Pendentes ou reenvia os marcados na aba Enviados.</source>
        <translation>Generates the file of the orders marked on the Pending tab, or re-sends those marked on the Sent tab.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A data final do período é anterior à data inicial. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! The period&apos;s end date is before its start date. Please check.</translation>
    </message>
    <message>
        <source>Abrir pasta</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Marcados fora do filtro: %1</source>
        <translation>Marked outside the filter: %1</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão</source>
        <translation>ATTENTION! There is no visible inconsistent data to print</translation>
    </message>
    <message numerus="yes">
        <source>Confirma o envio de %n pedido(s) marcado(s) à Ravex?</source>
        <translation>
            <numerusform>Send the %n marked order to Ravex?</numerusform>
            <numerusform>Send the %n marked orders to Ravex?</numerusform>
        </translation>
    </message>
    <message>
        <source>Envia os pedidos marcados na aba Pendentes.</source>
        <translation>Sends the orders marked on the Pending tab.</translation>
    </message>
    <message>
        <source>Enviar os pedidos marcados à Ravex</source>
        <translation>Send the marked orders to Ravex</translation>
    </message>
    <message numerus="yes">
        <source>Há %n registro(s) marcado(s). Fechar a tela e perder as marcações?</source>
        <translation>
            <numerusform>%n row is marked. Close the window and lose the mark?</numerusform>
            <numerusform>%n rows are marked. Close the window and lose the marks?</numerusform>
        </translation>
    </message>
    <message>
        <source>Localizar os registros da aba mostrada</source>
        <translation>Search the records of the tab shown</translation>
    </message>
    <message>
        <source>Na aba Carga Inicial cada carga é gerada pelo botão &quot;Gerar Carga&quot; da sua aba.</source>
        <translation>On the Initial Load tab each load is generated by the &quot;Generate Load&quot; button of its tab.</translation>
    </message>
    <message>
        <source>O retorno é processado na página Pedidos.</source>
        <translation>Returns are processed on the Orders page.</translation>
    </message>
    <message>
        <source>Marcar grupo</source>
        <translation>Mark group</translation>
    </message>
    <message>
        <source>Marca os pedidos do grupo da linha atual</source>
        <translation>Marks the orders of the current row&apos;s group</translation>
    </message>
    <message>
        <source>Agrupe a lista por uma coluna para marcar um grupo.</source>
        <translation>Group the list by a column to mark a group.</translation>
    </message>
    <message>
        <source>Em vermelho: pedidos cancelados ou recusados depois do envio</source>
        <translation>In red: orders cancelled or rejected after they were sent</translation>
    </message>
</context>
<context>
    <name>norda::TF_PesquisaBase</name>
    <message>
        <location filename="../src/utility/TF_PesquisaBase.cpp" line="55"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaBase.cpp" line="87"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaBase.cpp" line="88"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>norda::TF_PesquisaColunas</name>
    <message>
        <location filename="../src/utility/TF_PesquisaColunas.cpp" line="16"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaColunas.cpp" line="16"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaColunas.cpp" line="24"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaColunas.cpp" line="27"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaColunas.cpp" line="29"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaColunas.cpp" line="39"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
</context>
<context>
    <name>norda::TF_PesquisaGlobal</name>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal.cpp" line="40"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal.cpp" line="42"/>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal.cpp" line="45"/>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal.cpp" line="47"/>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
</context>
<context>
    <name>norda::TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal5Report.cpp" line="37"/>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal5Report.cpp" line="40"/>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal5Report.cpp" line="63"/>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal5Report.cpp" line="65"/>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal5Report.cpp" line="67"/>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal5Report.cpp" line="164"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
</context>
<context>
    <name>norda::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="25"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="28"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="28"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="35"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="36"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="37"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="38"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="39"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="40"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="59"/>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="66"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>norda::TF_RoteirizadosDetalhes</name>
    <message>
        <source>Pedidos Detalhes</source>
        <translation>Order Details</translation>
    </message>
    <message>
        <source>Retorno: </source>
        <translation>Return: </translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>ID Ravex</source>
        <translation>Ravex ID</translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation>Departure Date</translation>
    </message>
    <message>
        <source>Hora Saída</source>
        <translation>Departure Time</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Proprietário</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Monitoramento da Carga</source>
        <translation>Load monitoring</translation>
    </message>
    <message>
        <source>Operações de monitoramento de viagem da carga selecionada</source>
        <translation>Trip-monitoring operations of the selected load</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Mapa do romaneio selecionado</source>
        <translation>Map of the selected load</translation>
    </message>
    <message>
        <source>O retorno não tem romaneios.</source>
        <translation>The return has no loads.</translation>
    </message>
</context>
<context>
    <name>norda::TF_Single_Form5</name>
    <message>
        <location filename="../src/frame/TF_Single_Form5.cpp" line="25"/>
        <location filename="../src/frame/TF_Single_Form5.cpp" line="35"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location filename="../src/frame/TF_Single_Form5.cpp" line="26"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>norda::TFilter</name>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="24"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="25"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>norda::registry::TF_CEP</name>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="41"/>
        <source>Pesquisa CEP</source>
        <translation>Postal Code Search</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="48"/>
        <location filename="../src/registry/TF_CEP.cpp" line="101"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="67"/>
        <source>Município</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="68"/>
        <location filename="../src/registry/TF_CEP.cpp" line="79"/>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="70"/>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="71"/>
        <location filename="../src/registry/TF_CEP.cpp" line="79"/>
        <source>Bairro</source>
        <translation>Neighborhood</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="72"/>
        <source>Limitar ao máximo</source>
        <translation>Limit to a maximum of</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="79"/>
        <source>CEP</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="79"/>
        <source>Endereco</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="79"/>
        <source>Municipio</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="102"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="103"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>norda::registry::TF_ConsultaClienteSefazMultiSelecao</name>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="31"/>
        <source>Consulta Cliente Sefaz</source>
        <translation>Sefaz Customer Lookup</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="34"/>
        <source>Consultando Pedido...</source>
        <translation>Checking Order...</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="42"/>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="42"/>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="42"/>
        <source>Situação Sefaz</source>
        <translation>Sefaz Status</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="42"/>
        <source>Bloqueado</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="155"/>
        <source>Usuário sem permissão para Liberar Romaneio</source>
        <translation>User has no permission to Release the Load Manifest</translation>
    </message>
    <message>
        <source>HABILITADO</source>
        <translation>ENABLED</translation>
    </message>
    <message>
        <source>ISENTO</source>
        <translation>EXEMPT</translation>
    </message>
    <message>
        <source>BLOQUEADO</source>
        <translation>BLOCKED</translation>
    </message>
    <message>
        <source>UF sem Webservice</source>
        <translation>State without web service</translation>
    </message>
    <message>
        <source>NAO CONSULTADO</source>
        <translation>NOT CONSULTED</translation>
    </message>
    <message>
        <source>***ERRO NA CONSULTA A SEFAZ***</source>
        <translation>***SEFAZ QUERY ERROR***</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>&amp;Continuar exportação</source>
        <translation>&amp;Continue export</translation>
    </message>
    <message>
        <source>Fecha a consulta; a exportação continua com os pedidos não bloqueados.</source>
        <translation>Closes the check; the export goes on with the orders not blocked.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Interrompe a consulta: nada é registrado e a exportação não é feita.</source>
        <translation>Stops the check: nothing is recorded and the export is not made.</translation>
    </message>
    <message>
        <source>Consultando clientes na Sefaz... %1 de %2</source>
        <translation>Checking clients at SEFAZ... %1 of %2</translation>
    </message>
    <message>
        <source>Consulta cancelada.</source>
        <translation>Check cancelled.</translation>
    </message>
</context>
<context>
    <name>norda::registry::TF_SEFAZ</name>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="25"/>
        <source>Consulta Cadastro</source>
        <translation>Registration Lookup</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="32"/>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="37"/>
        <source>Selecione a UF do cadastro que deseja consultar e clique em &quot;Prosseguir&quot;.</source>
        <translation>Select the state of the registration you want to look up and click &quot;Proceed&quot;.</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="41"/>
        <source>&amp;Prosseguir</source>
        <translation>&amp;Proceed</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="56"/>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirm</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="59"/>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="60"/>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="61"/>
        <source>Endereço referente ao CEP:</source>
        <translation>Address for the postal code:</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="62"/>
        <source>CEP:</source>
        <translation>Postal Code:</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="67"/>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="69"/>
        <source>Progresso da Consulta:</source>
        <translation>Lookup Progress:</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="171"/>
        <source>Validando CEP...</source>
        <translation>Validating postal code...</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="176"/>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="177"/>
        <source>CEP não encontrado!</source>
        <translation>Postal code not found!</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="182"/>
        <source>Escolha o endereço e clique em &quot;Confirmar&quot;.</source>
        <translation>Choose the address and click &quot;Confirm&quot;.</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="190"/>
        <source>Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.</source>
        <translation>Communication problem with the postal code web service. Check your Internet connection and try the lookup again.</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="205"/>
        <source>Deseja efetuar nova consulta?</source>
        <translation>Do you want to run a new lookup?</translation>
    </message>
</context>
<context>
    <name>norda::ui::DataGrid</name>
    <message>
        <location filename="../src/frame/ui/DataGrid.cpp" line="76"/>
        <source>Filtrar:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Agrupar por:</source>
        <translation>Group by:</translation>
    </message>
    <message>
        <source>(sem agrupamento)</source>
        <translation>(no grouping)</translation>
    </message>
    <message>
        <source>(em branco)</source>
        <translation>(blank)</translation>
    </message>
</context>
<context>
    <name>norda::routing::OrderListSearch</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancela a pesquisa no servidor</source>
        <translation>Cancels the search at the server</translation>
    </message>
    <message>
        <source>Pesquisando pedidos...</source>
        <translation>Searching orders...</translation>
    </message>
    <message>
        <source>Pesquisa cancelada.</source>
        <translation>Search cancelled.</translation>
    </message>
</context>
<context>
    <name>OrderSummary</name>
    <message>
        <source>Nenhum pedido encontrado no período</source>
        <translation>No orders found in the period</translation>
    </message>
    <message>
        <source>Pedidos listados: %1  ·  Peso: %2  ·  Volumes: %3  ·  Valor: %4</source>
        <translation>Orders listed: %1  ·  Weight: %2  ·  Packages: %3  ·  Value: %4</translation>
    </message>
    <message>
        <source>Pedidos listados: %1  ·  Marcados: %2  ·  Peso marcado: %3  ·  Volumes marcados: %4  ·  Valor marcado: %5</source>
        <translation>Orders listed: %1  ·  Marked: %2  ·  Marked weight: %3  ·  Marked packages: %4  ·  Marked value: %5</translation>
    </message>
    <message>
        <source>  (%1 marcados fora do filtro)</source>
        <translation>  (%1 marked outside the filter)</translation>
    </message>
</context>
<context>
    <name>ExportReport</name>
    <message>
        <source>Pasta: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>Pedidos registrados: %1</source>
        <translation>Orders registered: %1</translation>
    </message>
    <message>
        <source>Pedidos retirados pela consulta SEFAZ: %1</source>
        <translation>Orders removed by the SEFAZ check: %1</translation>
    </message>
    <message numerus="yes">
        <source>  %1: %n linha(s)</source>
        <translation>
            <numerusform>  %1: %n line</numerusform>
            <numerusform>  %1: %n lines</numerusform>
        </translation>
    </message>
    <message>
        <source>Registros na carga: %1</source>
        <translation>Records in the load: %1</translation>
    </message>
    <message>
        <source>Arquivo gerado com sucesso!</source>
        <translation>File generated successfully!</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Retorno: %1</source>
        <translation>Return: %1</translation>
    </message>
    <message>
        <source>Pasta: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>Arquivo: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Romaneios criados: %1</source>
        <translation>Loads created: %1</translation>
    </message>
    <message numerus="yes">
        <source>  Romaneio %1: %n pedido(s)</source>
        <translation>
            <numerusform>  Load %1: %n order</numerusform>
            <numerusform>  Load %1: %n orders</numerusform>
        </translation>
    </message>
    <message>
        <source>Pedidos importados: %1</source>
        <translation>Orders imported: %1</translation>
    </message>
    <message>
        <source>Inconsistências: %1</source>
        <translation>Inconsistencies: %1</translation>
    </message>
</context>
<context>
    <name>ConsultaClienteSefaz</name>
    <message>
        <source>Consultando o Pedido... </source>
        <translation>Checking Order... </translation>
    </message>
    <message>
        <source>Consultados: %1  ·  Habilitados: %2  ·  Bloqueados: %3  ·  Não consultados: %4</source>
        <translation>Checked: %1  ·  Enabled: %2  ·  Blocked: %3  ·  Not consulted: %4</translation>
    </message>
    <message>
        <source>O serviço de consulta da Sefaz (Manager eDoc) não pôde ser alcançado: nenhuma das %1 consultas foi respondida.</source>
        <translation>The SEFAZ query service (eDoc Manager) could not be reached: none of the %1 queries was answered.</translation>
    </message>
    <message>
        <source>Todas as %1 consultas à Sefaz falharam.</source>
        <translation>All %1 SEFAZ queries failed.</translation>
    </message>
    <message>
        <source>%1 de %2 consultas à Sefaz falharam.</source>
        <translation>%1 of %2 SEFAZ queries failed.</translation>
    </message>
</context>
<context>
    <name>SharedRoutines</name>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
</context>
<context>
    <name>InitialLoads</name>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Desmarcando registros...</source>
        <translation>Unmarking records...</translation>
    </message>
    <message>
        <source>Selecionando registros...</source>
        <translation>Selecting records...</translation>
    </message>
    <message>
        <source>Invertendo seleção de registros...</source>
        <translation>Inverting record selection...</translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro: </source>
        <translation>The following error occurred: </translation>
    </message>
    <message>
        <source>Deseja gerar a carga inicial dos produtos selecionados?</source>
        <translation>Generate the initial load of the selected products?</translation>
    </message>
    <message>
        <source>Deseja gerar a carga inicial dos veículos selecionados?</source>
        <translation>Generate the initial load of the selected vehicles?</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! At least one record must be selected. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! At least one vehicle must be selected. Please check.</translation>
    </message>
    <message>
        <source>Não existem clientes com faturamento no período informado. Nenhum arquivo foi gerado.</source>
        <translation>There are no clients billed in the given period. No file was generated.</translation>
    </message>
</context>
<context>
    <name>SentOrders</name>
    <message>
        <source>Confima a geração dos Arquivos de Remessa para os pedidos selecionados?</source>
        <translation>Confirm generating the Shipment Files for the selected orders?</translation>
    </message>
</context>
<context>
    <name>RelatorioPedidosBloqueados</name>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>The report could not be printed.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar uma nova página do relatório.</source>
        <translation>A new page of the report could not be started.</translation>
    </message>
    <message>
        <source>Empresa: %1    Período: %2 a %3    Impresso em: %4</source>
        <translation>Company: %1    Period: %2 to %3    Printed on: %4</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>norda::TF_IntegracaoMonitoramentoViagens</name>
    <message>
        <source> enviado com sucesso!</source>
        <translation> sent successfully!</translation>
    </message>
    <message>
        <source> enviado com sucesso...</source>
        <translation> sent successfully...</translation>
    </message>
    <message>
        <source> não parametrizado na API </source>
        <translation> not configured in API </translation>
    </message>
    <message>
        <source> não possui id de monitoramento informado </source>
        <translation> has no monitoring id </translation>
    </message>
    <message>
        <source> não possui poi de monitoramento informado </source>
        <translation> has no monitoring POI </translation>
    </message>
    <message>
        <source>, verifique no console de Integração.</source>
        <translation>, check the Integration console.</translation>
    </message>
    <message>
        <source>Atenção Viagem Agendada, utilize a opção resolve!</source>
        <translation>Attention: trip scheduled, use the Resolve option!</translation>
    </message>
    <message>
        <source>Atenção Viagem Cancelada</source>
        <translation>Attention: trip cancelled</translation>
    </message>
    <message>
        <source>Atenção Viagem Enviada!</source>
        <translation>Attention: trip sent!</translation>
    </message>
    <message>
        <source>Atenção viagem não liberada!</source>
        <translation>Attention: trip not released!</translation>
    </message>
    <message>
        <source>Atenção! Falha na Consulta da Transportadora - %1, verifique no console de integração</source>
        <translation>Attention! Carrier lookup failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens do Pedido - %1, verifique no console de integração</source>
        <translation>Attention! Sending the order items failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Grupo de Referência - %1, verifique no console de integração</source>
        <translation>Attention! Sending the reference group failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Pedido - %1, verique no console de integração</source>
        <translation>Attention! Sending the order failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ponto de Referência - %1, verifique no console de integração</source>
        <translation>Attention! Sending the reference point failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Produto - %1, verifique no console de integração</source>
        <translation>Attention! Sending the product failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Tipo Veículo - %1, verifique no console de integração</source>
        <translation>Attention! Sending the vehicle type failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Veículo - %1, verifique no console de integração</source>
        <translation>Attention! Sending the vehicle failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Attention, API for the monitoring system not configured. Check the Sales Parameters, Monitoring System tab</translation>
    </message>
    <message>
        <source>Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Attention, default PGR code for the monitoring system not configured. Check the Sales Parameters, Monitoring System tab</translation>
    </message>
    <message>
        <source>Atenção, Viagem Cancelada</source>
        <translation>Attention, trip cancelled</translation>
    </message>
    <message>
        <source>Atenção, pedido </source>
        <translation>Attention, order </translation>
    </message>
    <message>
        <source>Atenção, recurso </source>
        <translation>Attention, resource </translation>
    </message>
    <message>
        <source>Atenção, recurso login não parametrizado no Console de Integração</source>
        <translation>Attention, login resource not configured in the Integration Console</translation>
    </message>
    <message>
        <source>Atenção, viagem não enviada, utilize o botão Envia</source>
        <translation>Attention, trip not sent, use the Send button</translation>
    </message>
    <message>
        <source>Atualização Transportadora enviado com sucesso...</source>
        <translation>Carrier update sent successfully...</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelar Rotas</source>
        <translation>Cancel Routes</translation>
    </message>
    <message>
        <source>Endereço inválido: </source>
        <translation>Invalid address: </translation>
    </message>
    <message>
        <source>Envia</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Envia Carga</source>
        <translation>Send Load</translation>
    </message>
    <message>
        <source>Envia Pedidos</source>
        <translation>Send Orders</translation>
    </message>
    <message>
        <source>Enviando Item: </source>
        <translation>Sending item: </translation>
    </message>
    <message>
        <source>Enviando Pedido</source>
        <translation>Sending order</translation>
    </message>
    <message>
        <source>Enviando Ponto de Referencia...</source>
        <translation>Sending reference point...</translation>
    </message>
    <message>
        <source>Enviando Produto: </source>
        <translation>Sending product: </translation>
    </message>
    <message>
        <source>Enviando Tipo Veículo...</source>
        <translation>Sending vehicle type...</translation>
    </message>
    <message>
        <source>Enviando Tipo de Cliente...</source>
        <translation>Sending client type...</translation>
    </message>
    <message>
        <source>Enviando Veículo</source>
        <translation>Sending vehicle</translation>
    </message>
    <message>
        <source>Erro ao executar </source>
        <translation>Error executing </translation>
    </message>
    <message>
        <source>Integração Monitoramento de Viagens</source>
        <translation>Trip Monitoring Integration</translation>
    </message>
    <message>
        <source>Itens do Pedido: </source>
        <translation>Order items: </translation>
    </message>
    <message>
        <source>Localizando Transportadora...</source>
        <translation>Looking up carrier...</translation>
    </message>
    <message>
        <source>Operação abortada.</source>
        <translation>Operation aborted.</translation>
    </message>
    <message>
        <source>Pedido %1 não encontrado na empresa %2.</source>
        <translation>Order %1 not found in company %2.</translation>
    </message>
    <message>
        <source>Pedido integrado com sucesso...</source>
        <translation>Order integrated successfully...</translation>
    </message>
    <message>
        <source>Ponto de Referência enviado com sucesso...</source>
        <translation>Reference point sent successfully...</translation>
    </message>
    <message>
        <source>Processa Retorno</source>
        <translation>Process Return</translation>
    </message>
    <message>
        <source>Produto: </source>
        <translation>Product: </translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resolve</translation>
    </message>
    <message>
        <source>Romaneio: </source>
        <translation>Load: </translation>
    </message>
    <message>
        <source>Tipo Veículo enviado com sucesso...</source>
        <translation>Vehicle type sent successfully...</translation>
    </message>
    <message>
        <source>Tipo de Cliente enviado com sucesso...</source>
        <translation>Client type sent successfully...</translation>
    </message>
    <message>
        <source>Transportadora não localizada</source>
        <translation>Carrier not found</translation>
    </message>
    <message>
        <source>Veículo %1 não encontrado.</source>
        <translation>Vehicle %1 not found.</translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso...</source>
        <translation>Vehicle sent successfully...</translation>
    </message>
    <message>
        <source>Viagem Liberada</source>
        <translation>Trip released</translation>
    </message>
    <message>
        <source>Viagem em Liberação, utilize a opção Resolve</source>
        <translation>Trip being released, use the Resolve option</translation>
    </message>
    <message>
        <source>Romaneio %1 não encontrado na empresa %2.</source>
        <translation>Load %1 not found in company %2.</translation>
    </message>
    <message>
        <source>Atenção, romaneio cancelado ou sem notas fiscais: nada foi enviado.</source>
        <translation>Attention, load cancelled or without invoices: nothing was sent.</translation>
    </message>
    <message>
        <source>Buscando motorista</source>
        <translation>Looking up driver</translation>
    </message>
    <message>
        <source>Enviando Motorista</source>
        <translation>Sending Driver</translation>
    </message>
    <message>
        <source>Motorista encontrado, iniciando atualização do motorista</source>
        <translation>Driver found, starting driver update</translation>
    </message>
    <message>
        <source>Motorista não encontrado, iniciando inclusão do motorista</source>
        <translation>Driver not found, starting driver registration</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Motorista - %1</source>
        <translation>Attention! Driver lookup failed - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Motorista - %1</source>
        <translation>Attention! Driver send failed - %1</translation>
    </message>
    <message>
        <source>Buscando Ajudante</source>
        <translation>Looking up Assistant</translation>
    </message>
    <message>
        <source>Enviando ajudante</source>
        <translation>Sending assistant</translation>
    </message>
    <message>
        <source>Ajudante encontrado, iniciando atualização do ajudante</source>
        <translation>Assistant found, starting assistant update</translation>
    </message>
    <message>
        <source>Ajudante não encontrado, iniciando inclusão do ajudante</source>
        <translation>Assistant not found, starting assistant registration</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Ajudante - %1</source>
        <translation>Attention! Assistant lookup failed - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ajudante - %1</source>
        <translation>Attention! Assistant send failed - %1</translation>
    </message>
    <message>
        <source>Motorista sem CPF: a viagem segue sem ele.</source>
        <translation>Driver without CPF: the trip goes without him.</translation>
    </message>
    <message>
        <source>Ajudante sem CPF: a viagem segue sem ele.</source>
        <translation>Assistant without CPF: the trip goes without him.</translation>
    </message>
    <message>
        <source>Atenção, veículo do romaneio sem placa: nada foi enviado.</source>
        <translation>Attention, the load's vehicle has no plate: nothing was sent.</translation>
    </message>
    <message>
        <source>Buscando veículo</source>
        <translation>Looking up vehicle</translation>
    </message>
    <message>
        <source>Veículo encontrado, iniciando atualização do veículo</source>
        <translation>Vehicle found, starting vehicle update</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Veículo - %1</source>
        <translation>Attention! Vehicle lookup failed - %1</translation>
    </message>
    <message>
        <source>Veículo não encontrado, iniciando inclusão do veículo</source>
        <translation>Vehicle not found, starting vehicle registration</translation>
    </message>
    <message>
        <source>Enviando veículo</source>
        <translation>Sending vehicle</translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso!</source>
        <translation>Vehicle sent successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Veículo - %1</source>
        <translation>Attention! Vehicle send failed - %1</translation>
    </message>
    <message>
        <source>Falha! %1</source>
        <translation>Failure! %1</translation>
    </message>
    <message>
        <source>Motorista enviado com sucesso!</source>
        <translation>Driver sent successfully!</translation>
    </message>
    <message>
        <source>Ajudante enviado com sucesso!</source>
        <translation>Assistant sent successfully!</translation>
    </message>
    <message>
        <source>Atenção, romaneio sem transportadora com CNPJ: viagem não enviada.</source>
        <translation>Attention, load without a carrier with CNPJ: trip not sent.</translation>
    </message>
    <message>
        <source>Buscando Transportador</source>
        <translation>Looking up Carrier</translation>
    </message>
    <message>
        <source>Transportador encontrado</source>
        <translation>Carrier found</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Transportador - %1</source>
        <translation>Attention! Carrier lookup failed - %1</translation>
    </message>
    <message>
        <source>Transportador não encontrado, iniciando inclusão do transportador</source>
        <translation>Carrier not found, starting carrier registration</translation>
    </message>
    <message>
        <source>Enviando Transportador</source>
        <translation>Sending Carrier</translation>
    </message>
    <message>
        <source>Transportador enviado com sucesso!</source>
        <translation>Carrier sent successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Transportador - %1</source>
        <translation>Attention! Carrier send failed - %1</translation>
    </message>
    <message>
        <source>Enviando Viagem</source>
        <translation>Sending Trip</translation>
    </message>
    <message>
        <source>Viagem enviado com sucesso!</source>
        <translation>Trip sent successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem - %1, verique no console de integração</source>
        <translation>Attention! Trip send failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção, romaneio sem viagem Trafegus registrada: nada foi enviado.</source>
        <translation>Attention, load without a registered Trafegus trip: nothing was sent.</translation>
    </message>
    <message>
        <source>CancelarViagem</source>
        <translation>CancelTrip</translation>
    </message>
    <message>
        <source>Efetivando Viagem</source>
        <translation>Confirming Trip</translation>
    </message>
    <message>
        <source>Viagem Cancelada com sucesso!</source>
        <translation>Trip cancelled successfully!</translation>
    </message>
    <message>
        <source>Viagem Efetivada com sucesso!</source>
        <translation>Trip confirmed successfully!</translation>
    </message>
    <message>
        <source>Atenção! Falha no cancelamento da viagem - %1, verique no console de integração</source>
        <translation>Attention! Trip cancellation failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção! Falha na efetivação da viagem - %1, verique no console de integração</source>
        <translation>Attention! Trip confirmation failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção, romaneio cancelado, de transbordo, com devolução ou inexistente: nada foi enviado.</source>
        <translation>Attention, load cancelled, transshipped, with a return or missing: nothing was sent.</translation>
    </message>
    <message>
        <source>Viagem já está integrado com Ravex</source>
        <translation>Trip already integrated with Ravex</translation>
    </message>
    <message>
        <source>Notas Fiscal Concluída</source>
        <translation>Invoices completed</translation>
    </message>
    <message>
        <source>Localizando Viagem Faturada</source>
        <translation>Looking up Billed Trip</translation>
    </message>
    <message>
        <source>Viagem Faturada encontrada</source>
        <translation>Billed Trip found</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Viagem Faturada - %1, verifique no console de integração</source>
        <translation>Attention! Billed trip lookup failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Viagem Faturada não encontrada</source>
        <translation>Billed Trip not found</translation>
    </message>
    <message>
        <source>Enviando Viagem Faturada</source>
        <translation>Sending Billed Trip</translation>
    </message>
    <message>
        <source>Viagem Faturada enviada com sucesso</source>
        <translation>Billed Trip sent successfully</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem Faturada - %1, verique no console de integração</source>
        <translation>Attention! Billed trip send failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Localizando Entrega: </source>
        <translation>Looking up Delivery: </translation>
    </message>
    <message>
        <source>Enviando Entrega</source>
        <translation>Sending Delivery</translation>
    </message>
    <message>
        <source>Entrega do pedido: </source>
        <translation>Delivery of order: </translation>
    </message>
    <message>
        <source> já está integrado com Ravex</source>
        <translation> already integrated with Ravex</translation>
    </message>
    <message>
        <source>Entrega encontrada</source>
        <translation>Delivery found</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Entrega - %1, verifique no console de integração</source>
        <translation>Attention! Delivery lookup failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Entrega não encontrada</source>
        <translation>Delivery not found</translation>
    </message>
    <message>
        <source>Entrega enviada com sucesso</source>
        <translation>Delivery sent successfully</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Entrega - %1, verique no console de integração</source>
        <translation>Attention! Delivery send failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Notas Fiscais</source>
        <translation>Sending Invoices</translation>
    </message>
    <message>
        <source>Nota Fiscal Documento: </source>
        <translation>Invoice Document: </translation>
    </message>
    <message>
        <source> Série: </source>
        <translation> Series: </translation>
    </message>
    <message>
        <source>Verificando Itens Pendentes de Nota Fiscal Integrada</source>
        <translation>Checking Pending Items of Integrated Invoice</translation>
    </message>
    <message>
        <source>Atenção, pedido da nota fiscal sem entrega na Ravex: nota não enviada.</source>
        <translation>Attention, the invoice's order has no Ravex delivery: invoice not sent.</translation>
    </message>
    <message>
        <source>Nota Fiscal enviada com sucesso</source>
        <translation>Invoice sent successfully</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Notas Fiscais - %1, verique no console de integração</source>
        <translation>Attention! Invoice send failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Itens da Nota Fiscal</source>
        <translation>Sending Invoice Items</translation>
    </message>
    <message>
        <source>Item Nota Fiscal: </source>
        <translation>Invoice Item: </translation>
    </message>
    <message>
        <source>Itens da Nota Fiscal enviado com sucesso...</source>
        <translation>Invoice Items sent successfully...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens da Nota Fiscal - %1, verique no console de integração</source>
        <translation>Attention! Invoice item send failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção, romaneio sem viagem faturada na Ravex: nada foi enviado.</source>
        <translation>Attention, load without a Ravex billed trip: nothing was sent.</translation>
    </message>
    <message>
        <source>Cancelando Viagem Faturada</source>
        <translation>Cancelling Billed Trip</translation>
    </message>
    <message>
        <source>Viagem Faturada cancelada com sucesso</source>
        <translation>Billed Trip cancelled successfully</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Viagem Faturada - %1, verique no console de integração</source>
        <translation>Attention! Billed trip cancellation failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Atenção, ponto %1 da rota %2 não enviado: o romaneio já segue a rota %3.</source>
        <translation>Attention, point %1 of route %2 not sent: the load already follows route %3.</translation>
    </message>
    <message>
        <source>Integração Monitoramento de Viagens..</source>
        <translation>Trip Monitoring Integration..</translation>
    </message>
    <message>
        <source>Enviando Carregamento dos Pedidos</source>
        <translation>Sending Order Loading</translation>
    </message>
    <message>
        <source>Carregamento de Pedidos confirmado</source>
        <translation>Order Loading confirmed</translation>
    </message>
    <message>
        <source>Atenção! Falha na Confirmação do Carregamento de Pedidos - %1, verique no console de integração</source>
        <translation>Attention! Order loading confirmation failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Enviando Liberação de Viagem</source>
        <translation>Sending Trip Release</translation>
    </message>
    <message>
        <source>Atenção! Falha na Liberação da Viagem - %1</source>
        <translation>Attention! Trip release failed - %1</translation>
    </message>
    <message>
        <source>Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de monitoramento</source>
        <translation>Trip Release sent, use the Resolve button to check whether the monitoring system released the Trip</translation>
    </message>
    <message>
        <source>Consultando Liberação de Viagem</source>
        <translation>Checking Trip Release</translation>
    </message>
    <message>
        <source>Processo de Liberação de Viagem Concluído</source>
        <translation>Trip Release Process Completed</translation>
    </message>
    <message>
        <source>Processo de Liberação Viagem pendente no Pathfind</source>
        <translation>Trip Release Process pending at Pathfind</translation>
    </message>
    <message>
        <source>Cancelando Liberação de Viagem</source>
        <translation>Cancelling Trip Release</translation>
    </message>
    <message>
        <source>Liberação de Viagem Cancelada</source>
        <translation>Trip Release Cancelled</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Liberação da Viagem - %1</source>
        <translation>Attention! Trip release cancellation failed - %1</translation>
    </message>
    <message>
        <source>Atenção, código de aplicação Trafegus não parametrizado nas configurações do sistema.</source>
        <translation>Attention, Trafegus application code not configured in the system settings.</translation>
    </message>
    <message>
        <source>Atenção! Confirma o cancelamento?!</source>
        <translation>Attention! Confirm the cancellation?!</translation>
    </message>
    <message>
        <source>Localizando Rotas</source>
        <translation>Looking up routes</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Rotas - %1, verifique no console de integração</source>
        <translation>Attention! Updating the routes failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Nenhuma Roteirização Disponível...</source>
        <translation>No routing available...</translation>
    </message>
    <message>
        <source>Rotas Localizadas</source>
        <translation>Routes found</translation>
    </message>
    <message>
        <source>Localizando Ítens Rotas...</source>
        <translation>Looking up route items...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Ítens Rotas - %1, verifique no console de integração</source>
        <translation>Attention! Updating the route items failed - %1, check the integration console</translation>
    </message>
    <message>
        <source>Iniciando Roteirização</source>
        <translation>Starting routing</translation>
    </message>
    <message>
        <source>Atenção! Veículo não cadastrado, verifique no console de integração</source>
        <translation>Attention! Vehicle not registered, check the integration console</translation>
    </message>
    <message>
        <source>Rota %1 já importada no romaneio %2</source>
        <translation>Route %1 already imported in load %2</translation>
    </message>
    <message>
        <source>Pedido não é da empresa corrente</source>
        <translation>Order is not of the current company</translation>
    </message>
    <message>
        <source>Pedido já está vinculado a um romaneio</source>
        <translation>Order is already linked to a load</translation>
    </message>
    <message>
        <source>Pedido cancelado</source>
        <translation>Order cancelled</translation>
    </message>
    <message>
        <source>Roteirização id: </source>
        <translation>Routing id: </translation>
    </message>
    <message>
        <source> concluída...</source>
        <translation> completed...</translation>
    </message>
    <message>
        <location filename="../src/monitoring/IntegracaoMonitoramento.cpp" line="377"/>
        <source>Resultado desconhecido: o envio pode ter chegado ao serviço sem que a resposta voltasse. Confira no serviço antes de enviar novamente.</source>
        <translation>Outcome unknown: the request may have reached the service without its answer coming back. Check at the service before sending again.</translation>
    </message>
    <message>
        <location filename="../src/monitoring/ReservaEnvio.cpp" line="39"/>
        <source>O pedido %1</source>
        <translation>Order %1</translation>
    </message>
    <message>
        <location filename="../src/monitoring/ReservaEnvio.cpp" line="41"/>
        <source>O romaneio %1</source>
        <translation>Load %1</translation>
    </message>
    <message>
        <location filename="../src/monitoring/ReservaEnvio.cpp" line="43"/>
        <source>O veículo %1</source>
        <translation>Vehicle %1</translation>
    </message>
    <message>
        <location filename="../src/monitoring/ReservaEnvio.cpp" line="75"/>
        <source>%1 não foi enviado novamente: o envio anterior pode ter chegado ao serviço sem que a resposta voltasse.</source>
        <translation>%1 was not sent again: the previous send may have reached the service without its answer coming back.</translation>
    </message>
    <message>
        <location filename="../src/monitoring/ReservaEnvio.cpp" line="84"/>
        <source>%1 está em envio por outra sessão (%2): nada foi enviado.</source>
        <translation>%1 is being sent by another session (%2): nothing was sent.</translation>
    </message>
    <message>
        <location filename="../src/monitoring/ReservaEnvio.cpp" line="55"/>
        <source>%1 não existe mais: nada foi enviado.</source>
        <translation>%1 no longer exists: nothing was sent.</translation>
    </message>
    <message>
        <location filename="../src/monitoring/RavexCadastros.cpp" line="131"/>
        <source>Pedido %1 não enviado: o cliente %2 não tem tipo de cliente (grupo de referência da Ravex).</source>
        <translation>Order %1 not sent: client %2 has no client type (Ravex reference group).</translation>
    </message>
    <message>
        <location filename="../src/monitoring/TF_IntegracaoMonitoramentoViagens.cpp" line="23"/>
        <source>O envio anterior pode ter chegado ao serviço. Enviar novamente?</source>
        <translation>The previous send may have reached the service. Send again?</translation>
    </message>
    <message>
        <source>%1: nada a fazer neste passo.</source>
        <translation>%1: nothing to do in this step.</translation>
    </message>
</context>
<context>
    <name>VisilogAnswer</name>
    <message>
        <source>rota %1</source>
        <translation>route %1</translation>
    </message>
    <message>
        <source>pedido %1 da rota %2</source>
        <translation>order %1 of route %2</translation>
    </message>
    <message>
        <source>Resposta do serviço Visilog: %1 sem o campo %2.</source>
        <translation>Visilog service answer: %1 without the field %2.</translation>
    </message>
    <message>
        <source>Resposta do serviço Visilog: valor inválido no campo %2 (%1).</source>
        <translation>Visilog service answer: invalid value in the field %2 (%1).</translation>
    </message>
    <message>
        <source>A resposta do serviço Visilog não é JSON (erro na posição %1).</source>
        <translation>The Visilog service answer is not JSON (error at position %1).</translation>
    </message>
    <message>
        <source>A resposta do serviço Visilog não é uma lista de rotas.</source>
        <translation>The Visilog service answer is not a list of routes.</translation>
    </message>
    <message>
        <source>Resposta do serviço Visilog: a %1 não é um objeto.</source>
        <translation>Visilog service answer: %1 is not an object.</translation>
    </message>
    <message>
        <source>Resposta do serviço Visilog: o %1 não é um objeto.</source>
        <translation>Visilog service answer: %1 is not an object.</translation>
    </message>
</context>
<context>
    <name>VisiLog_Rotas_PRO_WSSoap</name>
    <message>
        <source>Serviço Visilog</source>
        <translation>Visilog service</translation>
    </message>
    <message>
        <source>Serviço Visilog: resposta inválida (%1).</source>
        <translation>Visilog service: invalid answer (%1).</translation>
    </message>
    <message>
        <source>Serviço Visilog não configurado.</source>
        <translation>Visilog service not configured.</translation>
    </message>
    <message>
        <source>Serviço Visilog: resposta sem resultado.</source>
        <translation>Visilog service: answer without a result.</translation>
    </message>
    <message>
        <source>Serviço Visilog: resposta inesperada (HTTP %1).</source>
        <translation>Visilog service: unexpected answer (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>norda::TF_ImportacaoVisilogRotas</name>
    <message>
        <source>Importação de Rotas Visilog</source>
        <translation>Visilog Route Import</translation>
    </message>
    <message>
        <source>Placa não Cadastrada para a Rota: </source>
        <translation>Plate not registered for the route: </translation>
    </message>
    <message>
        <source>O pedido %1 da rota não tem o campo PED_ROTA.</source>
        <translation>The route&apos;s order %1 has no PED_ROTA field.</translation>
    </message>
</context>
<context>
    <name>PathfindReturnFile</name>
    <message>
        <source>Linha %1, colunas %2 a %3: &quot;%4&quot; não é um número válido.</source>
        <translation>Line %1, columns %2 to %3: &quot;%4&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo!&#xd;O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90</source>
        <translation>The file could not be imported!&#xd;The selected file is not valid. Header length other than 90</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo!&#xd;O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER</source>
        <translation>The file could not be imported!&#xd;The selected file is not a return file. Header does not start with HEADER</translation>
    </message>
    <message>
        <source>Linha %1, colunas %2 a %3: &quot;%4&quot; não é um número de pedido válido.</source>
        <translation>Line %1, columns %2 to %3: &quot;%4&quot; is not a valid order number.</translation>
    </message>
</context>
<context>
    <name>DespesaPedagio</name>
    <message>
        <source>Não foi configurado a Categoria de Viagem no Parametros de Vendas.</source>
        <translation>The Trip Category was not configured in the Sales Parameters.</translation>
    </message>
    <message>
        <source>Não Existe nenhuma Fornecedor vinculados a Empresa.</source>
        <translation>There is no Supplier linked to the Company.</translation>
    </message>
</context>
<context>
    <name>norda::TF_ImportacaoPathFindRotas</name>
    <message>
        <source>Importação Pathfind Inconsistências</source>
        <translation>Pathfind Import Inconsistencies</translation>
    </message>
    <message>
        <source>Atenção, todos os pedidos devem ter o mesmo idRoute.</source>
        <translation>Attention, all orders must have the same idRoute.</translation>
    </message>
    <message>
        <source>O idRoute &quot;%1&quot; do pedido é diferente do idRoute &quot;%2&quot; do arquivo.</source>
        <translation>The order's idRoute &quot;%1&quot; differs from the file's idRoute &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>ConferenciaExportacao</name>
    <message>
        <source>Razão Social</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Trade name</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Cliente ou local de entrega sem coordenadas</source>
        <translation>Client or delivery place without coordinates</translation>
    </message>
    <message>
        <source>Sem CEP</source>
        <translation>No postal code</translation>
    </message>
    <message>
        <source>CEP "%1" não tem 8 dígitos</source>
        <translation>Postal code "%1" does not have 8 digits</translation>
    </message>
    <message>
        <source>Sem rua ou cidade</source>
        <translation>No street or city</translation>
    </message>
    <message>
        <source>Peso zero ou ausente</source>
        <translation>Weight zero or missing</translation>
    </message>
    <message>
        <source>Volume zero</source>
        <translation>Volume zero</translation>
    </message>
    <message>
        <source>Peso de %1 kg acima da capacidade do maior veículo ativo (%2 kg)</source>
        <translation>Weight of %1 kg above the capacity of the largest active vehicle (%2 kg)</translation>
    </message>
    <message>
        <source>%1: "%2" será gravado como "%3"</source>
        <translation>%1: "%2" will be written as "%3"</translation>
    </message>
</context>
<context>
    <name>norda::TF_ConferenciaExportacao</name>
    <message>
        <source>Conferência da Exportação</source>
        <translation>Export Check</translation>
    </message>
    <message>
        <source>Há achados que esta empresa não permite exportar (marcados como bloqueantes). Corrija os pedidos ou desmarque-os.</source>
        <translation>There are findings this company does not allow to export (marked as blocking). Correct the orders or unmark them.</translation>
    </message>
    <message>
        <source>Os pedidos marcados têm os achados abaixo. Eles não impedem a exportação.</source>
        <translation>The marked orders have the findings below. They do not prevent the export.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Achado</source>
        <translation>Finding</translation>
    </message>
    <message>
        <source>Bloqueante</source>
        <translation>Blocking</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Exportar assim mesmo</source>
        <translation>Export anyway</translation>
    </message>
    <message>
        <source>A empresa marcou estes achados como bloqueantes.</source>
        <translation>The company marked these findings as blocking.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>norda-routing</name>
    <message>
        <source>O retorno %1 não tem romaneios.</source>
        <translation>Return %1 has no loads.</translation>
    </message>
    <message>
        <source>Não foi possível desenhar o mapa.</source>
        <translation>The map could not be drawn.</translation>
    </message>
    <message>
        <source>map precisa de --return e --out</source>
        <translation>map needs --return and --out</translation>
    </message>
    <message>
        <source>map grava PNG ou SVG (--out ARQUIVO.png ou ARQUIVO.svg)</source>
        <translation>map writes PNG or SVG (--out FILE.png or FILE.svg)</translation>
    </message>
    <message>
        <source>A empresa %1 não tem parâmetros de venda.</source>
        <translation>Company %1 has no sales parameters.</translation>
    </message>
    <message>
        <source>A empresa %1 envia os pedidos pelo serviço de monitoramento: informe --orders.</source>
        <translation>Company %1 sends its orders through the monitoring service: give --orders.</translation>
    </message>
    <message>
        <source>O pedido %1 não está pendente para a empresa no período.</source>
        <translation>Order %1 is not pending for the company in the period.</translation>
    </message>
    <message>
        <source>Exportação recusada: há achados que a empresa marcou como bloqueantes.</source>
        <translation>Export refused: there are findings the company marked as blocking.</translation>
    </message>
    <message>
        <source>Nenhum pedido a exportar.</source>
        <translation>No order to export.</translation>
    </message>
    <message>
        <source>A empresa %1 não recebe rotas de um serviço (layout %2): importe o arquivo de retorno.</source>
        <translation>Company %1 does not receive routes from a service (layout %2): import the return file.</translation>
    </message>
    <message>
        <source>A empresa %1 não recebe rotas em arquivo (layout %2).</source>
        <translation>Company %1 does not receive routes in a file (layout %2).</translation>
    </message>
    <message>
        <source>A empresa %1 não tem carga inicial (layout %2).</source>
        <translation>Company %1 has no initial load (layout %2).</translation>
    </message>
    <message>
        <source>A empresa %1 não tem carga inicial de produtos.</source>
        <translation>Company %1 has no product initial load.</translation>
    </message>
    <message>
        <source>Grupo %1 não encontrado.</source>
        <translation>Group %1 not found.</translation>
    </message>
    <message>
        <source>A empresa %1 não tem carga inicial de veículos em arquivo.</source>
        <translation>Company %1 has no vehicle initial load in a file.</translation>
    </message>
    <message>
        <source>Veículo %1 não encontrado.</source>
        <translation>Vehicle %1 not found.</translation>
    </message>
    <message>
        <source>A empresa %1 não tem carga inicial de clientes.</source>
        <translation>Company %1 has no client initial load.</translation>
    </message>
    <message>
        <source>O retorno %1 não é da empresa %2.</source>
        <translation>Return %1 does not belong to company %2.</translation>
    </message>
    <message>
        <source>Arquivo %1</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Arquivo %1 (%2 linhas)</source>
        <translation>File %1 (%2 lines)</translation>
    </message>
    <message>
        <source>Pedidos registrados: %1</source>
        <translation>Orders registered: %1</translation>
    </message>
    <message>
        <source>Pedidos removidos pela SEFAZ: %1</source>
        <translation>Orders removed by SEFAZ: %1</translation>
    </message>
    <message>
        <source>Retorno %1</source>
        <translation>Return %1</translation>
    </message>
    <message>
        <source>Romaneios criados: %1</source>
        <translation>Loads created: %1</translation>
    </message>
    <message>
        <source>Inconsistência: pedido %1, placa %2: %3</source>
        <translation>Inconsistency: order %1, plate %2: %3</translation>
    </message>
    <message>
        <source>Pedido %1: %2 (bloqueante)</source>
        <translation>Order %1: %2 (blocking)</translation>
    </message>
    <message>
        <source>Pedido %1: %2</source>
        <translation>Order %1: %2</translation>
    </message>
    <message>
        <source>%1: número inválido "%2"</source>
        <translation>%1: invalid number "%2"</translation>
    </message>
    <message>
        <source>%1: lista vazia</source>
        <translation>%1: empty list</translation>
    </message>
    <message>
        <source>%1: data inválida "%2" (dd/mm/aaaa)</source>
        <translation>%1: invalid date "%2" (dd/mm/yyyy)</translation>
    </message>
    <message>
        <source>%1 precisa de um valor</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>opção repetida: %1</source>
        <translation>option given twice: %1</translation>
    </message>
    <message>
        <source>falta o comando</source>
        <translation>the command is missing</translation>
    </message>
    <message>
        <source>%1 precisa de --company</source>
        <translation>%1 needs --company</translation>
    </message>
    <message>
        <source>argumento inesperado: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>--from e --to vão juntos</source>
        <translation>--from and --to go together</translation>
    </message>
    <message>
        <source>export precisa de --orders ou de --all-pending (um dos dois)</source>
        <translation>export needs --orders or --all-pending (one of the two)</translation>
    </message>
    <message>
        <source>import precisa de um ARQUIVO ou de --service</source>
        <translation>import needs a FILE or --service</translation>
    </message>
    <message>
        <source>initial-load precisa de products, vehicles ou clients</source>
        <translation>initial-load needs products, vehicles or clients</translation>
    </message>
    <message>
        <source>%1 precisa de uma lista de códigos ou de --all (um dos dois)</source>
        <translation>%1 needs a list of codes or --all (one of the two)</translation>
    </message>
    <message>
        <source>undo precisa do ID_RETORNO</source>
        <translation>undo needs the RETURN_ID</translation>
    </message>
    <message>
        <source>comando desconhecido: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>--language: 1 (português), 2 (espanhol) ou 3 (inglês), não &quot;%1&quot;</source>
        <translation>--language: 1 (Portuguese), 2 (Spanish) or 3 (English), not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--db não vai com --data-dir nem com --create-data-dir</source>
        <translation>--db goes with neither --data-dir nor --create-data-dir</translation>
    </message>
    <message>
        <source>import --check confere um ARQUIVO, não --service</source>
        <translation>import --check checks a FILE, not --service</translation>
    </message>
    <message>
        <source>A pasta de dados %1 não existe (use --create-data-dir para criar um banco novo nela).</source>
        <translation>The data folder %1 does not exist (use --create-data-dir to create a new database in it).</translation>
    </message>
    <message>
        <source>A pasta de dados %1 não tem um banco do norda-host (use --create-data-dir para criar um banco novo nela).</source>
        <translation>The data folder %1 holds no norda-host database (use --create-data-dir to create a new one in it).</translation>
    </message>
    <message>
        <source>Nenhum pedido pendente da empresa %1 de %2 a %3: nada a exportar.</source>
        <translation>No pending order of company %1 from %2 to %3: nothing to export.</translation>
    </message>
    <message>
        <source>uso: norda-routing [--db CONNINFO | --data-dir PASTA [--create-data-dir]] [--json] [--language 1|2|3]
       COMANDO ...
  export --company N [--from dd/mm/aaaa --to dd/mm/aaaa] (--orders 1,2,... | --all-pending)
         [--folder PASTA] [--check] [--send-again]
  import --company N [--check] ARQUIVO | import --company N --service
  initial-load --company N products (--groups G,... | --all) [--folder PASTA]
  initial-load --company N vehicles (--vehicles C,... | --all) [--folder PASTA]
  initial-load --company N clients [--from dd/mm/aaaa --to dd/mm/aaaa] [--folder PASTA]
  undo --company N ID_RETORNO
  map --return ID --out ARQUIVO.png|ARQUIVO.svg
status: 0 concluído (também sem nada a fazer), 1 recusado ou inconsistente, 2 erro
</source>
        <translation>usage: norda-routing [--db CONNINFO | --data-dir FOLDER [--create-data-dir]] [--json] [--language 1|2|3]
       COMMAND ...
  export --company N [--from dd/mm/yyyy --to dd/mm/yyyy] (--orders 1,2,... | --all-pending)
         [--folder FOLDER] [--check] [--send-again]
  import --company N [--check] FILE | import --company N --service
  initial-load --company N products (--groups G,... | --all) [--folder FOLDER]
  initial-load --company N vehicles (--vehicles C,... | --all) [--folder FOLDER]
  initial-load --company N clients [--from dd/mm/yyyy --to dd/mm/yyyy] [--folder FOLDER]
  undo --company N RETURN_ID
  map --return ID --out FILE.png|FILE.svg
status: 0 done (also with nothing to do), 1 refused or inconsistent, 2 error
</translation>
    </message>
    <message>
        <source>Conferência: o retorno tem inconsistências e a importação não gravaria nada. Nada foi gravado.</source>
        <translation>Check: the return has inconsistencies and the import would store nothing. Nothing was stored.</translation>
    </message>
    <message>
        <source>Conferência: a importação criaria %1 romaneio(s). Nada foi gravado.</source>
        <translation>Check: the import would create %1 load(s). Nothing was stored.</translation>
    </message>
    <message>
        <source>Romaneio previsto: placa %1, pedidos %2, %3 kg (acima da capacidade de %4 kg), %5 volumes, %6 km, pedágio %7</source>
        <translation>Load foreseen: plate %1, orders %2, %3 kg (above the capacity of %4 kg), %5 volumes, %6 km, toll %7</translation>
    </message>
    <message>
        <source>Romaneio previsto: placa %1, pedidos %2, %3 kg (capacidade %4 kg), %5 volumes, %6 km, pedágio %7</source>
        <translation>Load foreseen: plate %1, orders %2, %3 kg (capacity %4 kg), %5 volumes, %6 km, toll %7</translation>
    </message>
</context>
<context>
    <name>MapaCarga</name>
    <message>
        <source>Romaneio %1</source>
        <translation>Load %1</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Sem coordenadas:</source>
        <translation>Without coordinates:</translation>
    </message>
    <message>
        <source>%1. pedido %2 - %3</source>
        <translation>%1. order %2 - %3</translation>
    </message>
    <message>
        <source>Mapa do romaneio</source>
        <translation>Load map</translation>
    </message>
</context>
<context>
    <name>norda::TF_MapaRomaneio</name>
    <message>
        <source>Mapa do Romaneio %1</source>
        <translation>Map of Load %1</translation>
    </message>
</context>
<context>
    <name>norda::routing::import::ReturnFileText</name>
    <message>
        <source>Linha %1: o arquivo tem um caractere nulo (NUL), que um arquivo de retorno não pode ter.</source>
        <translation>Line %1: the file holds a null character (NUL), which a return file cannot hold.</translation>
    </message>
</context>
<context>
    <name>norda::TF_ConferenciaRetorno</name>
    <message>
        <source>Conferência do Retorno</source>
        <translation>Return Check</translation>
    </message>
    <message>
        <source>A importação criaria %1 romaneio(s) com %2 pedido(s), abaixo. Nada foi gravado.</source>
        <translation>The import would create %1 load(s) with %2 order(s), below. Nothing was stored.</translation>
    </message>
    <message>
        <source>O retorno tem inconsistências: a importação não gravaria nada. Nada foi gravado.</source>
        <translation>The return has inconsistencies: the import would store nothing. Nothing was stored.</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>Capacidade (kg)</source>
        <translation>Capacity (kg)</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volumes</translation>
    </message>
    <message>
        <source>Distância (km)</source>
        <translation>Distance (km)</translation>
    </message>
    <message>
        <source>Pedágio</source>
        <translation>Toll</translation>
    </message>
    <message>
        <source>O peso da carga passa da capacidade do veículo.</source>
        <translation>The load's weight exceeds the vehicle's capacity.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>EnvioRavex</name>
    <message>
        <source>Pedido %1</source>
        <translation>Order %1</translation>
    </message>
</context>
<context>
    <name>norda::LanguageDispatcher</name>
    <message>
        <source>pt</source>
        <comment>code of the language of this translation</comment>
        <translation>en</translation>
    </message>
</context>
</TS>
