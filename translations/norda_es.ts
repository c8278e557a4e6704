<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>GridExport</name>
    <message>
        <location filename="../src/frame/GridExport.cpp" line="16"/>
        <source>Exportar dados do grid</source>
        <translation>Exportar datos de la cuadrícula</translation>
    </message>
    <message>
        <location filename="../src/frame/GridExport.cpp" line="22"/>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>El archivo ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <location filename="../src/frame/GridExport.cpp" line="35"/>
        <source>Formato XLS não suportado; use XLSX.</source>
        <translation>Formato XLS no soportado; use XLSX.</translation>
    </message>
    <message>
        <location filename="../src/frame/GridExport.cpp" line="37"/>
        <source>Extensão de arquivo não suportada!</source>
        <translation>¡Extensión de archivo no soportada!</translation>
    </message>
    <message>
        <location filename="../src/frame/GridExport.cpp" line="39"/>
        <source>Exportação do grid concluída.</source>
        <translation>Exportación de la cuadrícula concluida.</translation>
    </message>
</context>
<context>
    <name>CadastroSefaz</name>
    <message>
        <location filename="../src/registry/CadastroSefaz.cpp" line="114"/>
        <source>Resposta da Sefaz incompleta ou malformada.</source>
        <translation>Respuesta de la Sefaz incompleta o malformada.</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <location filename="../src/registry/HttpExchange.cpp" line="71"/>
        <source>Tempo total esgotado (%1 ms) em %2</source>
        <translation>Tiempo total agotado (%1 ms) en %2</translation>
    </message>
    <message>
        <location filename="../src/registry/HttpExchange.cpp" line="75"/>
        <source>Resposta maior que %1 bytes em %2</source>
        <translation>Respuesta mayor que %1 bytes en %2</translation>
    </message>
    <message>
        <location filename="../src/registry/HttpExchange.cpp" line="85"/>
        <source>Resposta incompleta (%1 de %2 bytes) em %3</source>
        <translation>Respuesta incompleta (%1 de %2 bytes) en %3</translation>
    </message>
    <message>
        <location filename="../src/registry/HttpOnce.cpp" line="225"/>
        <source>Tempo de leitura esgotado (%1 ms) em %2</source>
        <translation>Tiempo de lectura agotado (%1 ms) en %2</translation>
    </message>
    <message>
        <location filename="../src/registry/HttpOnce.cpp" line="227"/>
        <source>Certificado do servidor recusado: </source>
        <translation>Certificado del servidor rechazado: </translation>
    </message>
    <message>
        <location filename="../src/registry/HttpOnce.cpp" line="230"/>
        <source>Conexão encerrada pelo servidor sem resposta em %1</source>
        <translation>Conexión cerrada por el servidor sin respuesta en %1</translation>
    </message>
    <message>
        <location filename="../src/registry/HttpOnce.cpp" line="259"/>
        <source>Redirecionamento recusado para %1</source>
        <translation>Redirección a %1 rechazada</translation>
    </message>
    <message>
        <location filename="../src/registry/HttpOnce.cpp" line="264"/>
        <source>Redirecionamentos demais em %1</source>
        <translation>Demasiadas redirecciones en %1</translation>
    </message>
    <message>
        <source>Consulta cancelada em %1</source>
        <translation>Consulta cancelada en %1</translation>
    </message>
</context>
<context>
    <name>IKTXCep</name>
    <message>
        <location filename="../src/registry/IKTXCep.cpp" line="46"/>
        <source>caractere nulo</source>
        <translation>carácter nulo</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <location filename="../src/frame/Module.cpp" line="73"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>OrderExport</name>
    <message>
        <location filename="../src/routing/export/RegistroEnvio.cpp" line="63"/>
        <source>Pedido %1: arquivo %2</source>
        <translation>Pedido %1: archivo %2</translation>
    </message>
    <message>
        <location filename="../src/routing/export/RegistroEnvio.cpp" line="64"/>
        <source>Pedido %1: não está registrado como enviado</source>
        <translation>Pedido %1: no está registrado como enviado</translation>
    </message>
    <message>
        <location filename="../src/routing/export/RegistroEnvio.cpp" line="66"/>
        <source>Outra sessão exportou pedidos desta lista depois que ela foi pesquisada; nada foi gravado nem registrado. Pesquise a lista novamente.
%1</source>
        <translation>Otra sesión exportó pedidos de esta lista después de que fue buscada; no se grabó ni se registró nada. Busque la lista nuevamente.
%1</translation>
    </message>
    <message>
        <location filename="../src/routing/export/ArquivoExportacao.cpp" line="110"/>
        <source>Gerando Arquivo </source>
        <translation>Generando Archivo </translation>
    </message>
    <message>
        <location filename="../src/routing/export/ArquivoExportacao.cpp" line="149"/>
        <source>Erro ao Salvar o arquivo no caminho </source>
        <translation>Error al guardar el archivo en la ruta </translation>
    </message>
    <message>
        <location filename="../src/routing/export/ArquivoExportacao.cpp" line="172"/>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário configurar o &quot;Caminho Arquivo Exportação&quot; nos Parâmetros Venda aba &quot;Roteirização&quot;. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario configurar la &quot;Ruta del Archivo de Exportación&quot; en los Parámetros de Venta, pestaña &quot;Ruteo&quot;. Por favor, verifique.</translation>
    </message>
    <message>
        <location filename="../src/routing/export/OrderExport.cpp" line="138"/>
        <location filename="../src/routing/export/OrderExport.cpp" line="182"/>
        <source>Arquivo gerado com sucesso!</source>
        <translation>¡Archivo generado con éxito!</translation>
    </message>
    <message>
        <location filename="../src/routing/export/OrderExport.cpp" line="191"/>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario seleccionar al menos un pedido. Por favor, verifique.</translation>
    </message>
    <message>
        <location filename="../src/routing/export/OrderExport.cpp"/>
        <source>Não foi possível confirmar o registro dos pedidos: a conexão com o banco de dados foi perdida (%1). A exportação será concluída, ou desfeita, na próxima abertura da janela de roteirização.</source>
        <translation>No fue posible confirmar el registro de los pedidos: se perdió la conexión con la base de datos (%1). La exportación se completará, o se deshará, la próxima vez que se abra la ventana de ruteo.</translation>
    </message>
    <message>
        <location filename="../src/routing/export/OrderExport.cpp"/>
        <source>Os pedidos foram registrados como enviados, mas os arquivos ainda não puderam ser colocados na pasta (%1). A exportação será concluída na próxima abertura da janela de roteirização.</source>
        <translation>Los pedidos fueron registrados como enviados, pero los archivos aún no pudieron colocarse en la carpeta (%1). La exportación se completará la próxima vez que se abra la ventana de ruteo.</translation>
    </message>
    <message>
        <location filename="../src/routing/export/DiarioExportacao.cpp"/>
        <source>Uma exportação interrompida foi concluída: os pedidos já estavam registrados como enviados e estes arquivos foram colocados na pasta:
%1</source>
        <translation>Se completó una exportación interrumpida: los pedidos ya estaban registrados como enviados y estos archivos se colocaron en la carpeta:
%1</translation>
    </message>
    <message>
        <location filename="../src/routing/export/DiarioExportacao.cpp"/>
        <source>Uma exportação interrompida registrou os pedidos como enviados, mas estes arquivos não foram encontrados:
%1</source>
        <translation>Una exportación interrumpida registró los pedidos como enviados, pero estos archivos no se encontraron:
%1</translation>
    </message>
    <message>
        <location filename="../src/routing/export/DiarioExportacao.cpp"/>
        <source>Uma exportação interrompida registrou os pedidos como enviados, mas estes arquivos ainda não puderam ser colocados na pasta; nova tentativa na próxima abertura:
%1</source>
        <translation>Una exportación interrumpida registró los pedidos como enviados, pero estos archivos aún no pudieron colocarse en la carpeta; se intentará de nuevo en la próxima apertura:
%1</translation>
    </message>
    <message>
        <location filename="../src/routing/export/DiarioExportacao.cpp"/>
        <source>Não foi possível remover o arquivo &quot;%1&quot;.</source>
        <translation>No fue posible eliminar el archivo &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>OrderLists</name>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="42"/>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="43"/>
        <source>Romaneio</source>
        <translation>Manifiesto de Carga</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="44"/>
        <source>Região Venda</source>
        <translation>Región de Venta</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="46"/>
        <source>Nome Fantasia</source>
        <translation>Nombre Comercial</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="47"/>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="48"/>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="49"/>
        <source>Vendedor</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="50"/>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="51"/>
        <source>Entrega</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="52"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="53"/>
        <source>Volumes</source>
        <translation>Bultos</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="58"/>
        <location filename="../src/routing/OrderLists.cpp" line="62"/>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="61"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="65"/>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location filename="../src/routing/OrderLists.cpp" line="66"/>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Bloqueado na SEFAZ</source>
        <translation>Bloqueado en la SEFAZ</translation>
    </message>
    <message>
        <source>Enviado em</source>
        <translation>Enviado el</translation>
    </message>
</context>
<context>
    <name>Pesquisa</name>
    <message>
        <location filename="../src/utility/PesquisaSql.cpp" line="12"/>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>RelatorioInconsistencias</name>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="31"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="32"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="33"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="34"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="35"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="36"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="56"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="133"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="135"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../src/utility/RelatorioInconsistencias.cpp" line="136"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
</context>
<context>
    <name>RemessaFile</name>
    <message>
        <location filename="../src/routing/writers/RemessaFile.cpp" line="16"/>
        <source>Pasta de gravação do arquivo não informada.</source>
        <translation>No se indicó la carpeta donde grabar el archivo.</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaFile.cpp" line="18"/>
        <source>Não foi possível criar a pasta &quot;%1&quot;.</source>
        <translation>No fue posible crear la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaFile.cpp" line="35"/>
        <source>Não foi possível criar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible crear el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaFile.cpp" line="49"/>
        <source>O arquivo &quot;%1&quot; já existe.</source>
        <translation>El archivo &quot;%1&quot; ya existe.</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaFile.cpp" line="51"/>
        <source>Não foi possível gravar o arquivo &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar el archivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>RemessaWriters</name>
    <message>
        <location filename="../src/routing/writers/RemessaTexts.h" line="12"/>
        <source>Arquivo gerado com sucesso!</source>
        <translation>¡Archivo generado con éxito!</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaTexts.h" line="13"/>
        <source>Arquivos gerados com sucesso!</source>
        <translation>¡Archivos generados con éxito!</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaTexts.h" line="16"/>
        <source>Não foi possível gerar o arquivo de remessa para clientes! <byte value="xd"/>Ocorreu o seguinte erro: </source>
        <translation>¡No fue posible generar el archivo de remesa de clientes! <byte value="xd"/>Se produjo el siguiente error: </translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaTexts.h" line="20"/>
        <source>Não foi possível gerar o arquivo de remessa para produtos! <byte value="xd"/>Ocorreu o seguinte erro: </source>
        <translation>¡No fue posible generar el archivo de remesa de productos! <byte value="xd"/>Se produjo el siguiente error: </translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaTexts.h" line="24"/>
        <source>Não foi possível gerar o arquivo de remessa para pedidos! <byte value="xd"/>Ocorreu o seguinte erro: </source>
        <translation>¡No fue posible generar el archivo de remesa de pedidos! <byte value="xd"/>Se produjo el siguiente error: </translation>
    </message>
    <message>
        <location filename="../src/routing/writers/RemessaTexts.h" line="28"/>
        <source>Não foi possível gerar o arquivo de remessa para veículos! <byte value="xd"/>Ocorreu o seguinte erro: </source>
        <translation>¡No fue posible generar el archivo de remesa de vehículos! <byte value="xd"/>Se produjo el siguiente error: </translation>
    </message>
    <message>
        <location filename="../src/routing/writers/WriterFrame.cpp" line="54"/>
        <source>Gerando arquivo </source>
        <translation>Generando archivo </translation>
    </message>
    <message>
        <location filename="../src/routing/writers/FormataCampo.cpp"/>
        <source>O valor &quot;%1&quot; do campo %2 (%3) não cabe no formato do arquivo.</source>
        <translation>El valor &quot;%1&quot; del campo %2 (%3) no cabe en el formato del archivo.</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/WriterFrame.cpp"/>
        <source>pedido %1</source>
        <translation>pedido %1</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/WriterFrame.cpp"/>
        <source>produto %1</source>
        <translation>producto %1</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/WriterFrame.cpp"/>
        <source>veículo %1</source>
        <translation>vehículo %1</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/WriterFrame.cpp"/>
        <source>linha %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <location filename="../src/routing/writers/WriterFrame.cpp"/>
        <source>%1 (arquivo &quot;%2&quot;)</source>
        <translation>%1 (archivo &quot;%2&quot;)</translation>
    </message>
</context>
<context>
    <name>RetornoRoteirizador</name>
    <message>
        <source>Pasta temporária não criada: %1</source>
        <translation>Carpeta temporal no creada: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>RoadnetReturnFile</name>
    <message>
        <source>Linha %1, campo %2: &quot;%3&quot; não é um número válido.</source>
        <translation>Línea %1, campo %2: &quot;%3&quot; no es un número válido.</translation>
    </message>
    <message>
        <source>Linha %1, campo 4: &quot;%2&quot; não é uma data válida.</source>
        <translation>Línea %1, campo 4: &quot;%2&quot; no es una fecha válida.</translation>
    </message>
    <message>
        <source>Linha %1: a rota 0 no início do arquivo não pertence a nenhuma rota.</source>
        <translation>Línea %1: la ruta 0 al inicio del archivo no pertenece a ninguna ruta.</translation>
    </message>
    <message>
        <source>Linha %1, campo %2: &quot;%3&quot; não é um número de pedido válido.</source>
        <translation>Línea %1, campo %2: &quot;%3&quot; no es un número de pedido válido.</translation>
    </message>
</context>
<context>
    <name>RouteImport</name>
    <message>
        <source>Veículo não cadastrado.</source>
        <translation>Vehículo no registrado.</translation>
    </message>
    <message>
        <source>O pedido não é da empresa selecionada.</source>
        <translation>El pedido no es de la empresa seleccionada.</translation>
    </message>
    <message>
        <source>O pedido já está vinculado ao romaneio %1.</source>
        <translation>El pedido ya está vinculado a la carga %1.</translation>
    </message>
    <message>
        <source>O pedido está cancelado ou reprovado.</source>
        <translation>El pedido está cancelado o rechazado.</translation>
    </message>
    <message>
        <source>Não foi possível confirmar a importação: a conexão com o banco de dados foi perdida (%1). Se o retorno %2 aparecer na lista &quot;Roteirizados&quot;, ele foi importado; senão, importe o arquivo de novo.</source>
        <translation>No fue posible confirmar la importación: se perdió la conexión con la base de datos (%1). Si el retorno %2 aparece en la lista &quot;Roteirizados&quot;, fue importado; si no, importe el archivo de nuevo.</translation>
    </message>
    <message>
        <source>O romaneio %1 não existe mais.</source>
        <translation>La carga %1 ya no existe.</translation>
    </message>
    <message>
        <source>O retorno %1 não existe mais.</source>
        <translation>El retorno %1 ya no existe.</translation>
    </message>
</context>
<context>
    <name>RoutingLayout</name>
    <message>
        <location filename="../src/routing/RoutingLayout.cpp" line="10"/>
        <source>Integração Pedidos Roteirizador</source>
        <translation>Integración de Pedidos con Planificador de Rutas</translation>
    </message>
    <message>
        <location filename="../src/routing/RoutingLayout.cpp" line="11"/>
        <source>Integração Pedidos - Visilog</source>
        <translation>Integración de Pedidos - Visilog</translation>
    </message>
    <message>
        <location filename="../src/routing/RoutingLayout.cpp" line="12"/>
        <source>Integração Pedidos Pathfind</source>
        <translation>Integración de Pedidos Pathfind</translation>
    </message>
    <message>
        <location filename="../src/routing/RoutingLayout.cpp" line="13"/>
        <source>Integração Pedidos Ravex 2.0</source>
        <translation>Integración de Pedidos Ravex 2.0</translation>
    </message>
    <message>
        <location filename="../src/routing/RoutingLayout.cpp" line="14"/>
        <source>Integração Pedidos Roadnet</source>
        <translation>Integración de Pedidos Roadnet</translation>
    </message>
</context>
<context>
    <name>XlsxWriter</name>
    <message>
        <location filename="../src/frame/ui/XlsxWriter.cpp" line="28"/>
        <source>Não foi possível gravar a planilha &quot;%1&quot;: %2</source>
        <translation>No fue posible grabar la planilla &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../src/frame/ui/XlsxWriter.cpp" line="132"/>
        <source>linhas demais para uma planilha</source>
        <translation>demasiadas filas para una planilla</translation>
    </message>
</context>
<context>
    <name>norda::AbaRoteirizados</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Data Importação</source>
        <translation>Fecha de Importación</translation>
    </message>
    <message>
        <source>Inconsistências</source>
        <translation>Inconsistencias</translation>
    </message>
    <message>
        <source>Visualizar Detalhes</source>
        <translation>Ver Detalles</translation>
    </message>
    <message>
        <source>Excluir Rota</source>
        <translation>Eliminar Ruta</translation>
    </message>
    <message>
        <source>Visualizar Arquivo de Retorno</source>
        <translation>Ver Archivo de Retorno</translation>
    </message>
    <message>
        <source>Processar Arquivo de Retorno</source>
        <translation>Procesar Archivo de Retorno</translation>
    </message>
    <message>
        <source>O processamento de retorno deste roteirizador chega em uma versão futura.</source>
        <translation>El procesamiento de retorno de este ruteador llega en una versión futura.</translation>
    </message>
    <message>
        <source>Deseja Confirmar o Processo de Retorno?</source>
        <translation>¿Desea Confirmar el Proceso de Retorno?</translation>
    </message>
    <message>
        <source>Atenção! Selecione a empresa que deseja fazer a importação.</source>
        <translation>¡Atención! Seleccione la empresa para la que desea hacer la importación.</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Arquivos de Texto (*.txt *.TXT)</source>
        <translation>Archivos de Texto (*.txt *.TXT)</translation>
    </message>
    <message>
        <source>Deseja desfazer a rota importada pelo sistema?</source>
        <translation>¿Desea deshacer la ruta importada por el sistema?</translation>
    </message>
    <message>
        <source>Processo desfazer rota Ravex não permitido.</source>
        <translation>Proceso deshacer ruta Ravex no permitido.</translation>
    </message>
    <message>
        <source>A rota não pode ser desfeita, verifique o motivo no campo inconsistências.</source>
        <translation>La ruta no puede deshacerse, verifique el motivo en el campo inconsistencias.</translation>
    </message>
    <message>
        <source>Processo desfazer rota concluído.</source>
        <translation>Proceso deshacer ruta concluido.</translation>
    </message>
    <message>
        <source>A rota já foi desfeita por outra sessão; não há nada a desfazer.</source>
        <translation>La ruta ya fue deshecha por otra sesión; no hay nada que deshacer.</translation>
    </message>
    <message>
        <source>Não foi Encontrada rotas Ativas nesse Período!</source>
        <translation>¡No se encontraron rutas activas en este período!</translation>
    </message>
    <message>
        <source>Conferir</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Conferir um arquivo de retorno: os romaneios que a importação criaria e as inconsistências, sem gravar nada</source>
        <translation>Revisar un archivo de retorno: las cargas que la importación crearía y las inconsistencias, sin grabar nada</translation>
    </message>
    <message>
        <source>Este roteirizador não devolve as rotas em arquivo: não há o que conferir.</source>
        <translation>Este ruteador no devuelve las rutas en un archivo: no hay nada que revisar.</translation>
    </message>
    <message>
        <source>Nenhum retorno listado no período.</source>
        <translation>Ningún retorno listado en el período.</translation>
    </message>
</context>
<context>
    <name>norda::TF_Erro</name>
    <message>
        <location filename="../src/frame/TF_Erro.cpp" line="42"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/frame/TF_Erro.cpp" line="72"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/frame/TF_Erro.cpp" line="81"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../src/frame/TF_Erro.cpp" line="84"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>norda::TF_ExpedicaoLogin</name>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="76"/>
        <source>Login</source>
        <translation>Inicio de Sesión</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="81"/>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Introduzca el nombre de usuario y la contraseña</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="93"/>
        <source>&amp;Usuário</source>
        <translation>&amp;Usuario</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="95"/>
        <source>&amp;Senha</source>
        <translation>Con&amp;traseña</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="148"/>
        <source>Senha e usuário não combinam !</source>
        <translation>¡La contraseña y el usuario no coinciden!</translation>
    </message>
</context>
<context>
    <name>norda::TF_Global_Form5</name>
    <message>
        <location filename="../src/frame/TF_Global_Form5.cpp" line="11"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>norda::TF_ImportacaoRoadnetRotas</name>
    <message>
        <source>Importação Roadnet Inconsistências</source>
        <translation>Importación Roadnet Inconsistencias</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No fue posible leer el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>norda::TF_ImportacaoRotas</name>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Arquivo importado com sucesso!</source>
        <translation>¡Archivo importado con éxito!</translation>
    </message>
    <message>
        <source>Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.</source>
        <translation>¡Los pedidos listados no fueron importados, hay inconsistencia(s) en los datos! Por favor verifique.</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo. Ocorreu o seguinte erro: </source>
        <translation>No fue posible importar el archivo. Ocurrió el siguiente error: </translation>
    </message>
    <message>
        <source>Abrir pasta</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>norda::TF_IntegracaoPedidosRoteirizacao</name>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="122"/>
        <source>Integração Roteirização</source>
        <translation>Integración de Ruteo</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="131"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="131"/>
        <source>Localizar Pedidos</source>
        <translation>Buscar Pedidos</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="132"/>
        <source>&amp;Gerar</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="132"/>
        <source>Gerar Arquivo Exportação</source>
        <translation>Generar Archivo de Exportación</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="133"/>
        <source>&amp;Processar Retorno</source>
        <translation>&amp;Procesar Retorno</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="134"/>
        <source>Processar Arquivo de Retorno</source>
        <translation>Procesar Archivo de Retorno</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="169"/>
        <source>Pedidos</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="180"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="183"/>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="193"/>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="196"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="216"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="197"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="218"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="198"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="220"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="200"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="222"/>
        <source>Gerar arquivo de Conferência no Excel</source>
        <translation>Generar archivo de Verificación en Excel</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="204"/>
        <source>Inconsistentes</source>
        <translation>Inconsistentes</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="208"/>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="212"/>
        <source>Enviados</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="226"/>
        <source>Roteirizados</source>
        <translation>Ruteados</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="249"/>
        <source>Carga Inicial</source>
        <translation>Carga Inicial</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="254"/>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="256"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="267"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="279"/>
        <source>Gerar Carga</source>
        <translation>Generar Carga</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="261"/>
        <source>Veículos</source>
        <translation>Vehículos</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="271"/>
        <source>Clientes</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="275"/>
        <source>Clientes com Fatramento entre</source>
        <translation>Clientes con facturación entre</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="277"/>
        <source>e</source>
        <translation>y</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="289"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="291"/>
        <source>ID Ravex</source>
        <translation>ID Ravex</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="292"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="293"/>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="293"/>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="294"/>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="295"/>
        <source>Proprietário</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="359"/>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="360"/>
        <source>Enviar</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location filename="../src/routing/TF_IntegracaoPedidosRoteirizacao.cpp" line="447"/>
        <source>Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?</source>
        <translation>¿Confirma la generación de los Archivos de Ruteo de Remesa para los pedidos seleccionados?</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Bultos</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Gera o arquivo dos pedidos marcados na aba Pendentes ou reenvia os marcados na aba Enviados.</source>
        <translation>Genera el archivo de los pedidos marcados en la pestaña Pendientes, o reenvía los marcados en la pestaña Enviados.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A data final do período é anterior à data inicial. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! La fecha final del período es anterior a la fecha inicial. Por favor verifique.</translation>
    </message>
    <message>
        <source>Abrir pasta</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Marcados fora do filtro: %1</source>
        <translation>Marcados fuera del filtro: %1</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão</source>
        <translation>¡ATENCIÓN! No existen datos inconsistentes visibles para la impresión</translation>
    </message>
    <message numerus="yes">
        <source>Confirma o envio de %n pedido(s) marcado(s) à Ravex?</source>
        <translation>
            <numerusform>¿Confirma el envío de %n pedido marcado a Ravex?</numerusform>
            <numerusform>¿Confirma el envío de los %n pedidos marcados a Ravex?</numerusform>
        </translation>
    </message>
    <message>
        <source>Envia os pedidos marcados na aba Pendentes.</source>
        <translation>Envía los pedidos marcados en la pestaña Pendientes.</translation>
    </message>
    <message>
        <source>Enviar os pedidos marcados à Ravex</source>
        <translation>Enviar los pedidos marcados a Ravex</translation>
    </message>
    <message numerus="yes">
        <source>Há %n registro(s) marcado(s). Fechar a tela e perder as marcações?</source>
        <translation>
            <numerusform>Hay %n registro marcado. ¿Cerrar la pantalla y perder la marca?</numerusform>
            <numerusform>Hay %n registros marcados. ¿Cerrar la pantalla y perder las marcas?</numerusform>
        </translation>
    </message>
    <message>
        <source>Localizar os registros da aba mostrada</source>
        <translation>Buscar los registros de la pestaña mostrada</translation>
    </message>
    <message>
        <source>Na aba Carga Inicial cada carga é gerada pelo botão &quot;Gerar Carga&quot; da sua aba.</source>
        <translation>En la pestaña Carga Inicial cada carga se genera con el botón &quot;Generar Carga&quot; de su pestaña.</translation>
    </message>
    <message>
        <source>O retorno é processado na página Pedidos.</source>
        <translation>El retorno se procesa en la página Pedidos.</translation>
    </message>
    <message>
        <source>Marcar grupo</source>
        <translation>Marcar grupo</translation>
    </message>
    <message>
        <source>Marca os pedidos do grupo da linha atual</source>
        <translation>Marca los pedidos del grupo de la línea actual</translation>
    </message>
    <message>
        <source>Agrupe a lista por uma coluna para marcar um grupo.</source>
        <translation>Agrupe la lista por una columna para marcar un grupo.</translation>
    </message>
    <message>
        <source>Em vermelho: pedidos cancelados ou recusados depois do envio</source>
        <translation>En rojo: pedidos cancelados o rechazados después del envío</translation>
    </message>
</context>
<context>
    <name>norda::TF_PesquisaBase</name>
    <message>
        <location filename="../src/utility/TF_PesquisaBase.cpp" line="55"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaBase.cpp" line="87"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaBase.cpp" line="88"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>norda::TF_PesquisaColunas</name>
    <message>
        <location filename="../src/utility/TF_PesquisaColunas.cpp" line="16"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaColunas.cpp" line="16"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Consultar</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaColunas.cpp" line="24"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaColunas.cpp" line="27"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaColunas.cpp" line="29"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaColunas.cpp" line="39"/>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
</context>
<context>
    <name>norda::TF_PesquisaGlobal</name>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal.cpp" line="40"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Consultar</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal.cpp" line="42"/>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal.cpp" line="45"/>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal.cpp" line="47"/>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
</context>
<context>
    <name>norda::TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal5Report.cpp" line="37"/>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal5Report.cpp" line="40"/>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal5Report.cpp" line="63"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal5Report.cpp" line="65"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal5Report.cpp" line="67"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_PesquisaGlobal5Report.cpp" line="164"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
</context>
<context>
    <name>norda::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="25"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="28"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="28"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="35"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="36"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="37"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="38"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="39"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="40"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ProcessarContabilizacaoInconsistencia.cpp" line="59"/>
        <source> a </source>
        <translation> a </translation>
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
        <translation>Detalles de Pedidos</translation>
    </message>
    <message>
        <source>Retorno: </source>
        <translation>Retorno: </translation>
    </message>
    <message>
        <source>Romaneio</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>ID Ravex</source>
        <translation>ID Ravex</translation>
    </message>
    <message>
        <source>Data Saída</source>
        <translation>Fecha Salida</translation>
    </message>
    <message>
        <source>Hora Saída</source>
        <translation>Hora Salida</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Proprietário</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Monitoramento da Carga</source>
        <translation>Monitoreo de la carga</translation>
    </message>
    <message>
        <source>Operações de monitoramento de viagem da carga selecionada</source>
        <translation>Operaciones de monitoreo de viaje de la carga seleccionada</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Mapa do romaneio selecionado</source>
        <translation>Mapa del romaneo seleccionado</translation>
    </message>
    <message>
        <source>O retorno não tem romaneios.</source>
        <translation>El retorno no tiene romaneos.</translation>
    </message>
</context>
<context>
    <name>norda::TF_Single_Form5</name>
    <message>
        <location filename="../src/frame/TF_Single_Form5.cpp" line="25"/>
        <location filename="../src/frame/TF_Single_Form5.cpp" line="35"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/frame/TF_Single_Form5.cpp" line="26"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>norda::TFilter</name>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="24"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../src/utility/TF_ExpedicaoLogin.cpp" line="25"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>norda::registry::TF_CEP</name>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="41"/>
        <source>Pesquisa CEP</source>
        <translation>Búsqueda de Código Postal</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="48"/>
        <location filename="../src/registry/TF_CEP.cpp" line="101"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="67"/>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="68"/>
        <location filename="../src/registry/TF_CEP.cpp" line="79"/>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="70"/>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="71"/>
        <location filename="../src/registry/TF_CEP.cpp" line="79"/>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="72"/>
        <source>Limitar ao máximo</source>
        <translation>Limitar a un máximo de</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="79"/>
        <source>CEP</source>
        <translation>Código Postal</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="79"/>
        <source>Endereco</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="79"/>
        <source>Municipio</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="102"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_CEP.cpp" line="103"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>norda::registry::TF_ConsultaClienteSefazMultiSelecao</name>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="31"/>
        <source>Consulta Cliente Sefaz</source>
        <translation>Consulta de Cliente en Sefaz</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="34"/>
        <source>Consultando Pedido...</source>
        <translation>Consultando Pedido...</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="42"/>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="42"/>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="42"/>
        <source>Situação Sefaz</source>
        <translation>Situación en Sefaz</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="42"/>
        <source>Bloqueado</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_ConsultaClienteSefazMultiSelecao.cpp" line="155"/>
        <source>Usuário sem permissão para Liberar Romaneio</source>
        <translation>Usuario sin permiso para Liberar el Manifiesto de Carga</translation>
    </message>
    <message>
        <source>HABILITADO</source>
        <translation>HABILITADO</translation>
    </message>
    <message>
        <source>ISENTO</source>
        <translation>EXENTO</translation>
    </message>
    <message>
        <source>BLOQUEADO</source>
        <translation>BLOQUEADO</translation>
    </message>
    <message>
        <source>UF sem Webservice</source>
        <translation>UF sin Webservice</translation>
    </message>
    <message>
        <source>NAO CONSULTADO</source>
        <translation>NO CONSULTADO</translation>
    </message>
    <message>
        <source>***ERRO NA CONSULTA A SEFAZ***</source>
        <translation>***ERROR EN LA CONSULTA A SEFAZ***</translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NÃO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>&amp;Continuar exportação</source>
        <translation>&amp;Continuar exportación</translation>
    </message>
    <message>
        <source>Fecha a consulta; a exportação continua com os pedidos não bloqueados.</source>
        <translation>Cierra la consulta; la exportación continúa con los pedidos no bloqueados.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Interrompe a consulta: nada é registrado e a exportação não é feita.</source>
        <translation>Interrumpe la consulta: no se registra nada y no se hace la exportación.</translation>
    </message>
    <message>
        <source>Consultando clientes na Sefaz... %1 de %2</source>
        <translation>Consultando clientes en la Sefaz... %1 de %2</translation>
    </message>
    <message>
        <source>Consulta cancelada.</source>
        <translation>Consulta cancelada.</translation>
    </message>
</context>
<context>
    <name>norda::registry::TF_SEFAZ</name>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="25"/>
        <source>Consulta Cadastro</source>
        <translation>Consulta de Registro</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="32"/>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="37"/>
        <source>Selecione a UF do cadastro que deseja consultar e clique em &quot;Prosseguir&quot;.</source>
        <translation>Seleccione el estado del registro que desea consultar y haga clic en &quot;Continuar&quot;.</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="41"/>
        <source>&amp;Prosseguir</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="56"/>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirmar</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="59"/>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="60"/>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="61"/>
        <source>Endereço referente ao CEP:</source>
        <translation>Dirección correspondiente al código postal:</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="62"/>
        <source>CEP:</source>
        <translation>Código Postal:</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="67"/>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="69"/>
        <source>Progresso da Consulta:</source>
        <translation>Progreso de la Consulta:</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="171"/>
        <source>Validando CEP...</source>
        <translation>Validando código postal...</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="176"/>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="177"/>
        <source>CEP não encontrado!</source>
        <translation>¡Código postal no encontrado!</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="182"/>
        <source>Escolha o endereço e clique em &quot;Confirmar&quot;.</source>
        <translation>Elija la dirección y haga clic en &quot;Confirmar&quot;.</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="190"/>
        <source>Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.</source>
        <translation>Problema de comunicación con el servicio web de códigos postales. Verifique su conexión a Internet e intente consultar nuevamente.</translation>
    </message>
    <message>
        <location filename="../src/registry/TF_SEFAZ.cpp" line="205"/>
        <source>Deseja efetuar nova consulta?</source>
        <translation>¿Desea realizar una nueva consulta?</translation>
    </message>
</context>
<context>
    <name>norda::ui::DataGrid</name>
    <message>
        <location filename="../src/frame/ui/DataGrid.cpp" line="76"/>
        <source>Filtrar:</source>
        <translation>Filtrar:</translation>
    </message>
    <message>
        <source>Agrupar por:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>(sem agrupamento)</source>
        <translation>(sin agrupar)</translation>
    </message>
    <message>
        <source>(em branco)</source>
        <translation>(en blanco)</translation>
    </message>
</context>
<context>
    <name>norda::routing::OrderListSearch</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancela a pesquisa no servidor</source>
        <translation>Cancela la búsqueda en el servidor</translation>
    </message>
    <message>
        <source>Pesquisando pedidos...</source>
        <translation>Buscando pedidos...</translation>
    </message>
    <message>
        <source>Pesquisa cancelada.</source>
        <translation>Búsqueda cancelada.</translation>
    </message>
</context>
<context>
    <name>OrderSummary</name>
    <message>
        <source>Nenhum pedido encontrado no período</source>
        <translation>Ningún pedido encontrado en el período</translation>
    </message>
    <message>
        <source>Pedidos listados: %1  ·  Peso: %2  ·  Volumes: %3  ·  Valor: %4</source>
        <translation>Pedidos listados: %1  ·  Peso: %2  ·  Bultos: %3  ·  Valor: %4</translation>
    </message>
    <message>
        <source>Pedidos listados: %1  ·  Marcados: %2  ·  Peso marcado: %3  ·  Volumes marcados: %4  ·  Valor marcado: %5</source>
        <translation>Pedidos listados: %1  ·  Marcados: %2  ·  Peso marcado: %3  ·  Bultos marcados: %4  ·  Valor marcado: %5</translation>
    </message>
    <message>
        <source>  (%1 marcados fora do filtro)</source>
        <translation>  (%1 marcados fuera del filtro)</translation>
    </message>
</context>
<context>
    <name>ExportReport</name>
    <message>
        <source>Pasta: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>Pedidos registrados: %1</source>
        <translation>Pedidos registrados: %1</translation>
    </message>
    <message>
        <source>Pedidos retirados pela consulta SEFAZ: %1</source>
        <translation>Pedidos retirados por la consulta SEFAZ: %1</translation>
    </message>
    <message numerus="yes">
        <source>  %1: %n linha(s)</source>
        <translation>
            <numerusform>  %1: %n línea</numerusform>
            <numerusform>  %1: %n líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>Registros na carga: %1</source>
        <translation>Registros en la carga: %1</translation>
    </message>
    <message>
        <source>Arquivo gerado com sucesso!</source>
        <translation>¡Archivo generado con éxito!</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>Retorno: %1</source>
        <translation>Retorno: %1</translation>
    </message>
    <message>
        <source>Pasta: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>Arquivo: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Romaneios criados: %1</source>
        <translation>Cargas creadas: %1</translation>
    </message>
    <message numerus="yes">
        <source>  Romaneio %1: %n pedido(s)</source>
        <translation>
            <numerusform>  Carga %1: %n pedido</numerusform>
            <numerusform>  Carga %1: %n pedidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Pedidos importados: %1</source>
        <translation>Pedidos importados: %1</translation>
    </message>
    <message>
        <source>Inconsistências: %1</source>
        <translation>Inconsistencias: %1</translation>
    </message>
</context>
<context>
    <name>ConsultaClienteSefaz</name>
    <message>
        <source>Consultando o Pedido... </source>
        <translation>Consultando el Pedido... </translation>
    </message>
    <message>
        <source>Consultados: %1  ·  Habilitados: %2  ·  Bloqueados: %3  ·  Não consultados: %4</source>
        <translation>Consultados: %1  ·  Habilitados: %2  ·  Bloqueados: %3  ·  No consultados: %4</translation>
    </message>
    <message>
        <source>O serviço de consulta da Sefaz (Manager eDoc) não pôde ser alcançado: nenhuma das %1 consultas foi respondida.</source>
        <translation>No se pudo alcanzar el servicio de consulta de la Sefaz (Manager eDoc): ninguna de las %1 consultas fue respondida.</translation>
    </message>
    <message>
        <source>Todas as %1 consultas à Sefaz falharam.</source>
        <translation>Fallaron todas las %1 consultas a la Sefaz.</translation>
    </message>
    <message>
        <source>%1 de %2 consultas à Sefaz falharam.</source>
        <translation>Fallaron %1 de %2 consultas a la Sefaz.</translation>
    </message>
</context>
<context>
    <name>SharedRoutines</name>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
</context>
<context>
    <name>InitialLoads</name>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Código Postal</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Desmarcando registros...</source>
        <translation>Desmarcando registros...</translation>
    </message>
    <message>
        <source>Selecionando registros...</source>
        <translation>Seleccionando registros...</translation>
    </message>
    <message>
        <source>Invertendo seleção de registros...</source>
        <translation>Invirtiendo selección de registros...</translation>
    </message>
    <message>
        <source>Ocorreu o seguinte erro: </source>
        <translation>Ocurrió el siguiente error: </translation>
    </message>
    <message>
        <source>Deseja gerar a carga inicial dos produtos selecionados?</source>
        <translation>¿Desea generar la carga inicial de los productos seleccionados?</translation>
    </message>
    <message>
        <source>Deseja gerar a carga inicial dos veículos selecionados?</source>
        <translation>¿Desea generar la carga inicial de los vehículos seleccionados?</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario seleccionar al menos un registro. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Es necesario seleccionar al menos un vehículo. Por favor verifique.</translation>
    </message>
    <message>
        <source>Não existem clientes com faturamento no período informado. Nenhum arquivo foi gerado.</source>
        <translation>No existen clientes con facturación en el período informado. No se generó ningún archivo.</translation>
    </message>
</context>
<context>
    <name>SentOrders</name>
    <message>
        <source>Confima a geração dos Arquivos de Remessa para os pedidos selecionados?</source>
        <translation>¿Confirma la generación de los Archivos de Envío para los pedidos seleccionados?</translation>
    </message>
</context>
<context>
    <name>RelatorioPedidosBloqueados</name>
    <message>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar uma nova página do relatório.</source>
        <translation>No fue posible iniciar una nueva página del informe.</translation>
    </message>
    <message>
        <source>Empresa: %1    Período: %2 a %3    Impresso em: %4</source>
        <translation>Empresa: %1    Período: %2 a %3    Impreso el: %4</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>norda::TF_IntegracaoMonitoramentoViagens</name>
    <message>
        <source> enviado com sucesso!</source>
        <translation> enviado con éxito!</translation>
    </message>
    <message>
        <source> enviado com sucesso...</source>
        <translation> enviado con éxito...</translation>
    </message>
    <message>
        <source> não parametrizado na API </source>
        <translation> no configurado en la API </translation>
    </message>
    <message>
        <source> não possui id de monitoramento informado </source>
        <translation> no tiene id de monitoreo informado </translation>
    </message>
    <message>
        <source> não possui poi de monitoramento informado </source>
        <translation> no tiene poi de monitoreo informado </translation>
    </message>
    <message>
        <source>, verifique no console de Integração.</source>
        <translation>, verifique en la consola de Integración.</translation>
    </message>
    <message>
        <source>Atenção Viagem Agendada, utilize a opção resolve!</source>
        <translation>¡Atención, viaje programado, utilice la opción resolver!</translation>
    </message>
    <message>
        <source>Atenção Viagem Cancelada</source>
        <translation>Atención, viaje cancelado</translation>
    </message>
    <message>
        <source>Atenção Viagem Enviada!</source>
        <translation>¡Atención, viaje enviado!</translation>
    </message>
    <message>
        <source>Atenção viagem não liberada!</source>
        <translation>¡Atención, viaje no liberado!</translation>
    </message>
    <message>
        <source>Atenção! Falha na Consulta da Transportadora - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en la consulta de la transportadora - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens do Pedido - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el envío de ítems del pedido - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Grupo de Referência - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el envío del grupo de referencia - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Pedido - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el envío del pedido - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ponto de Referência - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el envío del punto de referencia - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Produto - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el envío del producto - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Tipo Veículo - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el envío del tipo de vehículo - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Veículo - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla en el envío del vehículo - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Atención, API para comunicación con el sistema de monitoreo no configurada. Verifique en los Parámetros Comerciales, pestaña Sistema Monitoreo</translation>
    </message>
    <message>
        <source>Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento</source>
        <translation>Atención, Código PGR estándar para comunicación con el sistema de monitoreo no configurado. Verifique en los Parámetros Comerciales, pestaña Sistema Monitoreo</translation>
    </message>
    <message>
        <source>Atenção, Viagem Cancelada</source>
        <translation>Atención, viaje cancelado</translation>
    </message>
    <message>
        <source>Atenção, pedido </source>
        <translation>Atención, pedido </translation>
    </message>
    <message>
        <source>Atenção, recurso </source>
        <translation>Atención, recurso </translation>
    </message>
    <message>
        <source>Atenção, recurso login não parametrizado no Console de Integração</source>
        <translation>Atención, recurso de inicio de sesión no configurado en la Consola de Integración</translation>
    </message>
    <message>
        <source>Atenção, viagem não enviada, utilize o botão Envia</source>
        <translation>Atención, viaje no enviado, utilice el botón Envía</translation>
    </message>
    <message>
        <source>Atualização Transportadora enviado com sucesso...</source>
        <translation>Actualización de transportadora enviada con éxito...</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Cancelar Rotas</source>
        <translation>Cancelar Rutas</translation>
    </message>
    <message>
        <source>Endereço inválido: </source>
        <translation>Dirección inválida: </translation>
    </message>
    <message>
        <source>Envia</source>
        <translation>Envía</translation>
    </message>
    <message>
        <source>Envia Carga</source>
        <translation>Envía Carga</translation>
    </message>
    <message>
        <source>Envia Pedidos</source>
        <translation>Envía Pedidos</translation>
    </message>
    <message>
        <source>Enviando Item: </source>
        <translation>Enviando ítem: </translation>
    </message>
    <message>
        <source>Enviando Pedido</source>
        <translation>Enviando pedido</translation>
    </message>
    <message>
        <source>Enviando Ponto de Referencia...</source>
        <translation>Enviando punto de referencia...</translation>
    </message>
    <message>
        <source>Enviando Produto: </source>
        <translation>Enviando producto: </translation>
    </message>
    <message>
        <source>Enviando Tipo Veículo...</source>
        <translation>Enviando tipo de vehículo...</translation>
    </message>
    <message>
        <source>Enviando Tipo de Cliente...</source>
        <translation>Enviando tipo de cliente...</translation>
    </message>
    <message>
        <source>Enviando Veículo</source>
        <translation>Enviando vehículo</translation>
    </message>
    <message>
        <source>Erro ao executar </source>
        <translation>Error al ejecutar </translation>
    </message>
    <message>
        <source>Integração Monitoramento de Viagens</source>
        <translation>Integración Monitoreo de Viajes</translation>
    </message>
    <message>
        <source>Itens do Pedido: </source>
        <translation>Ítems del pedido: </translation>
    </message>
    <message>
        <source>Localizando Transportadora...</source>
        <translation>Localizando transportadora...</translation>
    </message>
    <message>
        <source>Operação abortada.</source>
        <translation>Operación abortada.</translation>
    </message>
    <message>
        <source>Pedido %1 não encontrado na empresa %2.</source>
        <translation>Pedido %1 no encontrado en la empresa %2.</translation>
    </message>
    <message>
        <source>Pedido integrado com sucesso...</source>
        <translation>Pedido integrado con éxito...</translation>
    </message>
    <message>
        <source>Ponto de Referência enviado com sucesso...</source>
        <translation>Punto de referencia enviado con éxito...</translation>
    </message>
    <message>
        <source>Processa Retorno</source>
        <translation>Procesa Retorno</translation>
    </message>
    <message>
        <source>Produto: </source>
        <translation>Producto: </translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resuelve</translation>
    </message>
    <message>
        <source>Romaneio: </source>
        <translation>Romaneo: </translation>
    </message>
    <message>
        <source>Tipo Veículo enviado com sucesso...</source>
        <translation>Tipo de vehículo enviado con éxito...</translation>
    </message>
    <message>
        <source>Tipo de Cliente enviado com sucesso...</source>
        <translation>Tipo de cliente enviado con éxito...</translation>
    </message>
    <message>
        <source>Transportadora não localizada</source>
        <translation>Transportadora no localizada</translation>
    </message>
    <message>
        <source>Veículo %1 não encontrado.</source>
        <translation>Vehículo %1 no encontrado.</translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso...</source>
        <translation>Vehículo enviado con éxito...</translation>
    </message>
    <message>
        <source>Viagem Liberada</source>
        <translation>Viaje liberado</translation>
    </message>
    <message>
        <source>Viagem em Liberação, utilize a opção Resolve</source>
        <translation>Viaje en liberación, utilice la opción Resuelve</translation>
    </message>
    <message>
        <source>Romaneio %1 não encontrado na empresa %2.</source>
        <translation>Carga %1 no encontrada en la empresa %2.</translation>
    </message>
    <message>
        <source>Atenção, romaneio cancelado ou sem notas fiscais: nada foi enviado.</source>
        <translation>Atención, carga cancelada o sin facturas: no se envió nada.</translation>
    </message>
    <message>
        <source>Buscando motorista</source>
        <translation>Buscando conductor</translation>
    </message>
    <message>
        <source>Enviando Motorista</source>
        <translation>Enviando Conductor</translation>
    </message>
    <message>
        <source>Motorista encontrado, iniciando atualização do motorista</source>
        <translation>Conductor encontrado, iniciando actualización del conductor</translation>
    </message>
    <message>
        <source>Motorista não encontrado, iniciando inclusão do motorista</source>
        <translation>Conductor no encontrado, iniciando inclusión del conductor</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Motorista - %1</source>
        <translation>¡Atención! Falla en la búsqueda del conductor - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Motorista - %1</source>
        <translation>¡Atención! Falla en el envío del conductor - %1</translation>
    </message>
    <message>
        <source>Buscando Ajudante</source>
        <translation>Buscando Ayudante</translation>
    </message>
    <message>
        <source>Enviando ajudante</source>
        <translation>Enviando ayudante</translation>
    </message>
    <message>
        <source>Ajudante encontrado, iniciando atualização do ajudante</source>
        <translation>Ayudante encontrado, iniciando actualización del ayudante</translation>
    </message>
    <message>
        <source>Ajudante não encontrado, iniciando inclusão do ajudante</source>
        <translation>Ayudante no encontrado, iniciando inclusión del ayudante</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Ajudante - %1</source>
        <translation>¡Atención! Falla en la búsqueda del ayudante - %1</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Ajudante - %1</source>
        <translation>¡Atención! Falla en el envío del ayudante - %1</translation>
    </message>
    <message>
        <source>Motorista sem CPF: a viagem segue sem ele.</source>
        <translation>Conductor sin CPF: el viaje sigue sin él.</translation>
    </message>
    <message>
        <source>Ajudante sem CPF: a viagem segue sem ele.</source>
        <translation>Ayudante sin CPF: el viaje sigue sin él.</translation>
    </message>
    <message>
        <source>Atenção, veículo do romaneio sem placa: nada foi enviado.</source>
        <translation>Atención, vehículo de la carga sin matrícula: no se envió nada.</translation>
    </message>
    <message>
        <source>Buscando veículo</source>
        <translation>Buscando vehículo</translation>
    </message>
    <message>
        <source>Veículo encontrado, iniciando atualização do veículo</source>
        <translation>Vehículo encontrado, iniciando actualización del vehículo</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca de Veículo - %1</source>
        <translation>¡Atención! Falla en la búsqueda del vehículo - %1</translation>
    </message>
    <message>
        <source>Veículo não encontrado, iniciando inclusão do veículo</source>
        <translation>Vehículo no encontrado, iniciando inclusión del vehículo</translation>
    </message>
    <message>
        <source>Enviando veículo</source>
        <translation>Enviando vehículo</translation>
    </message>
    <message>
        <source>Veículo enviado com sucesso!</source>
        <translation>¡Vehículo enviado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Veículo - %1</source>
        <translation>¡Atención! Falla en el envío del vehículo - %1</translation>
    </message>
    <message>
        <source>Falha! %1</source>
        <translation>¡Falla! %1</translation>
    </message>
    <message>
        <source>Motorista enviado com sucesso!</source>
        <translation>¡Conductor enviado con éxito!</translation>
    </message>
    <message>
        <source>Ajudante enviado com sucesso!</source>
        <translation>¡Ayudante enviado con éxito!</translation>
    </message>
    <message>
        <source>Atenção, romaneio sem transportadora com CNPJ: viagem não enviada.</source>
        <translation>Atención, carga sin transportista con CNPJ: viaje no enviado.</translation>
    </message>
    <message>
        <source>Buscando Transportador</source>
        <translation>Buscando Transportista</translation>
    </message>
    <message>
        <source>Transportador encontrado</source>
        <translation>Transportista encontrado</translation>
    </message>
    <message>
        <source>Atenção! Falha na Busca do Transportador - %1</source>
        <translation>¡Atención! Falla en la búsqueda del transportista - %1</translation>
    </message>
    <message>
        <source>Transportador não encontrado, iniciando inclusão do transportador</source>
        <translation>Transportista no encontrado, iniciando inclusión del transportista</translation>
    </message>
    <message>
        <source>Enviando Transportador</source>
        <translation>Enviando Transportista</translation>
    </message>
    <message>
        <source>Transportador enviado com sucesso!</source>
        <translation>¡Transportista enviado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio do Transportador - %1</source>
        <translation>¡Atención! Falla en el envío del transportista - %1</translation>
    </message>
    <message>
        <source>Enviando Viagem</source>
        <translation>Enviando Viaje</translation>
    </message>
    <message>
        <source>Viagem enviado com sucesso!</source>
        <translation>¡Viaje enviado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el envío del viaje - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção, romaneio sem viagem Trafegus registrada: nada foi enviado.</source>
        <translation>Atención, carga sin viaje Trafegus registrado: no se envió nada.</translation>
    </message>
    <message>
        <source>CancelarViagem</source>
        <translation>CancelarViaje</translation>
    </message>
    <message>
        <source>Efetivando Viagem</source>
        <translation>Efectivando Viaje</translation>
    </message>
    <message>
        <source>Viagem Cancelada com sucesso!</source>
        <translation>¡Viaje cancelado con éxito!</translation>
    </message>
    <message>
        <source>Viagem Efetivada com sucesso!</source>
        <translation>¡Viaje efectivado con éxito!</translation>
    </message>
    <message>
        <source>Atenção! Falha no cancelamento da viagem - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en la cancelación del viaje - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção! Falha na efetivação da viagem - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en la efectivación del viaje - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção, romaneio cancelado, de transbordo, com devolução ou inexistente: nada foi enviado.</source>
        <translation>Atención, carga cancelada, de transbordo, con devolución o inexistente: no se envió nada.</translation>
    </message>
    <message>
        <source>Viagem já está integrado com Ravex</source>
        <translation>Viaje ya integrado con Ravex</translation>
    </message>
    <message>
        <source>Notas Fiscal Concluída</source>
        <translation>Facturas concluidas</translation>
    </message>
    <message>
        <source>Localizando Viagem Faturada</source>
        <translation>Localizando Viaje Facturado</translation>
    </message>
    <message>
        <source>Viagem Faturada encontrada</source>
        <translation>Viaje Facturado encontrado</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Viagem Faturada - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla al localizar el viaje facturado - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Viagem Faturada não encontrada</source>
        <translation>Viaje Facturado no encontrado</translation>
    </message>
    <message>
        <source>Enviando Viagem Faturada</source>
        <translation>Enviando Viaje Facturado</translation>
    </message>
    <message>
        <source>Viagem Faturada enviada com sucesso</source>
        <translation>Viaje Facturado enviado con éxito</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Viagem Faturada - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el envío del viaje facturado - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Localizando Entrega: </source>
        <translation>Localizando Entrega: </translation>
    </message>
    <message>
        <source>Enviando Entrega</source>
        <translation>Enviando Entrega</translation>
    </message>
    <message>
        <source>Entrega do pedido: </source>
        <translation>Entrega del pedido: </translation>
    </message>
    <message>
        <source> já está integrado com Ravex</source>
        <translation> ya está integrado con Ravex</translation>
    </message>
    <message>
        <source>Entrega encontrada</source>
        <translation>Entrega encontrada</translation>
    </message>
    <message>
        <source>Atenção! Falha no Localiza Entrega - %1, verifique no console de integração</source>
        <translation>¡Atención! Falla al localizar la entrega - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Entrega não encontrada</source>
        <translation>Entrega no encontrada</translation>
    </message>
    <message>
        <source>Entrega enviada com sucesso</source>
        <translation>Entrega enviada con éxito</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Entrega - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el envío de la entrega - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Notas Fiscais</source>
        <translation>Enviando Facturas</translation>
    </message>
    <message>
        <source>Nota Fiscal Documento: </source>
        <translation>Factura Documento: </translation>
    </message>
    <message>
        <source> Série: </source>
        <translation> Serie: </translation>
    </message>
    <message>
        <source>Verificando Itens Pendentes de Nota Fiscal Integrada</source>
        <translation>Verificando Ítems Pendientes de Factura Integrada</translation>
    </message>
    <message>
        <source>Atenção, pedido da nota fiscal sem entrega na Ravex: nota não enviada.</source>
        <translation>Atención, pedido de la factura sin entrega en Ravex: factura no enviada.</translation>
    </message>
    <message>
        <source>Nota Fiscal enviada com sucesso</source>
        <translation>Factura enviada con éxito</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Notas Fiscais - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el envío de facturas - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Itens da Nota Fiscal</source>
        <translation>Enviando Ítems de la Factura</translation>
    </message>
    <message>
        <source>Item Nota Fiscal: </source>
        <translation>Ítem Factura: </translation>
    </message>
    <message>
        <source>Itens da Nota Fiscal enviado com sucesso...</source>
        <translation>Ítems de la Factura enviados con éxito...</translation>
    </message>
    <message>
        <source>Atenção! Falha no Envio de Itens da Nota Fiscal - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en el envío de ítems de la factura - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção, romaneio sem viagem faturada na Ravex: nada foi enviado.</source>
        <translation>Atención, carga sin viaje facturado en Ravex: no se envió nada.</translation>
    </message>
    <message>
        <source>Cancelando Viagem Faturada</source>
        <translation>Cancelando Viaje Facturado</translation>
    </message>
    <message>
        <source>Viagem Faturada cancelada com sucesso</source>
        <translation>Viaje Facturado cancelado con éxito</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Viagem Faturada - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en la cancelación del viaje facturado - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Atenção, ponto %1 da rota %2 não enviado: o romaneio já segue a rota %3.</source>
        <translation>Atención, punto %1 de la ruta %2 no enviado: la carga ya sigue la ruta %3.</translation>
    </message>
    <message>
        <source>Integração Monitoramento de Viagens..</source>
        <translation>Integración Monitoreo de Viajes..</translation>
    </message>
    <message>
        <source>Enviando Carregamento dos Pedidos</source>
        <translation>Enviando Carga de los Pedidos</translation>
    </message>
    <message>
        <source>Carregamento de Pedidos confirmado</source>
        <translation>Carga de Pedidos confirmada</translation>
    </message>
    <message>
        <source>Atenção! Falha na Confirmação do Carregamento de Pedidos - %1, verique no console de integração</source>
        <translation>¡Atención! Falla en la confirmación de la carga de pedidos - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Enviando Liberação de Viagem</source>
        <translation>Enviando Liberación de Viaje</translation>
    </message>
    <message>
        <source>Atenção! Falha na Liberação da Viagem - %1</source>
        <translation>¡Atención! Falla en la liberación del viaje - %1</translation>
    </message>
    <message>
        <source>Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo sistema de monitoramento</source>
        <translation>Liberación de Viaje enviada, use el botón Resolve para verificar si el sistema de monitoreo liberó el Viaje</translation>
    </message>
    <message>
        <source>Consultando Liberação de Viagem</source>
        <translation>Consultando Liberación de Viaje</translation>
    </message>
    <message>
        <source>Processo de Liberação de Viagem Concluído</source>
        <translation>Proceso de Liberación de Viaje Concluido</translation>
    </message>
    <message>
        <source>Processo de Liberação Viagem pendente no Pathfind</source>
        <translation>Proceso de Liberación de Viaje pendiente en Pathfind</translation>
    </message>
    <message>
        <source>Cancelando Liberação de Viagem</source>
        <translation>Cancelando Liberación de Viaje</translation>
    </message>
    <message>
        <source>Liberação de Viagem Cancelada</source>
        <translation>Liberación de Viaje Cancelada</translation>
    </message>
    <message>
        <source>Atenção! Falha no Cancelamento da Liberação da Viagem - %1</source>
        <translation>¡Atención! Falla en la cancelación de la liberación del viaje - %1</translation>
    </message>
    <message>
        <source>Atenção, código de aplicação Trafegus não parametrizado nas configurações do sistema.</source>
        <translation>Atención, código de aplicación Trafegus no configurado en la configuración del sistema.</translation>
    </message>
    <message>
        <source>Atenção! Confirma o cancelamento?!</source>
        <translation>¡Atención! ¿Confirma la cancelación?!</translation>
    </message>
    <message>
        <source>Localizando Rotas</source>
        <translation>Localizando rutas</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Rotas - %1, verifique no console de integração</source>
        <translation>¡Atención! Falló la actualización de rutas - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Nenhuma Roteirização Disponível...</source>
        <translation>Ningún ruteo disponible...</translation>
    </message>
    <message>
        <source>Rotas Localizadas</source>
        <translation>Rutas localizadas</translation>
    </message>
    <message>
        <source>Localizando Ítens Rotas...</source>
        <translation>Localizando ítems de rutas...</translation>
    </message>
    <message>
        <source>Atenção! Falha na Atualização de Ítens Rotas - %1, verifique no console de integração</source>
        <translation>¡Atención! Falló la actualización de ítems de rutas - %1, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Iniciando Roteirização</source>
        <translation>Iniciando ruteo</translation>
    </message>
    <message>
        <source>Atenção! Veículo não cadastrado, verifique no console de integração</source>
        <translation>¡Atención! Vehículo no registrado, verifique en la consola de integración</translation>
    </message>
    <message>
        <source>Rota %1 já importada no romaneio %2</source>
        <translation>Ruta %1 ya importada en la carga %2</translation>
    </message>
    <message>
        <source>Pedido não é da empresa corrente</source>
        <translation>El pedido no es de la empresa actual</translation>
    </message>
    <message>
        <source>Pedido já está vinculado a um romaneio</source>
        <translation>El pedido ya está vinculado a una carga</translation>
    </message>
    <message>
        <source>Pedido cancelado</source>
        <translation>Pedido cancelado</translation>
    </message>
    <message>
        <source>Roteirização id: </source>
        <translation>Ruteo id: </translation>
    </message>
    <message>
        <source> concluída...</source>
        <translation> concluido...</translation>
    </message>
    <message>
        <location filename="../src/monitoring/IntegracaoMonitoramento.cpp" line="377"/>
        <source>Resultado desconhecido: o envio pode ter chegado ao serviço sem que a resposta voltasse. Confira no serviço antes de enviar novamente.</source>
        <translation>Resultado desconocido: el envío puede haber llegado al servicio sin que volviera la respuesta. Verifique en el servicio antes de enviar de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/monitoring/ReservaEnvio.cpp" line="39"/>
        <source>O pedido %1</source>
        <translation>El pedido %1</translation>
    </message>
    <message>
        <location filename="../src/monitoring/ReservaEnvio.cpp" line="41"/>
        <source>O romaneio %1</source>
        <translation>La carga %1</translation>
    </message>
    <message>
        <location filename="../src/monitoring/ReservaEnvio.cpp" line="43"/>
        <source>O veículo %1</source>
        <translation>El vehículo %1</translation>
    </message>
    <message>
        <location filename="../src/monitoring/ReservaEnvio.cpp" line="75"/>
        <source>%1 não foi enviado novamente: o envio anterior pode ter chegado ao serviço sem que a resposta voltasse.</source>
        <translation>%1 no se envió de nuevo: el envío anterior puede haber llegado al servicio sin que volviera la respuesta.</translation>
    </message>
    <message>
        <location filename="../src/monitoring/ReservaEnvio.cpp" line="84"/>
        <source>%1 está em envio por outra sessão (%2): nada foi enviado.</source>
        <translation>%1 está siendo enviado por otra sesión (%2): no se envió nada.</translation>
    </message>
    <message>
        <location filename="../src/monitoring/ReservaEnvio.cpp" line="55"/>
        <source>%1 não existe mais: nada foi enviado.</source>
        <translation>%1 ya no existe: no se envió nada.</translation>
    </message>
    <message>
        <location filename="../src/monitoring/RavexCadastros.cpp" line="131"/>
        <source>Pedido %1 não enviado: o cliente %2 não tem tipo de cliente (grupo de referência da Ravex).</source>
        <translation>Pedido %1 no enviado: el cliente %2 no tiene tipo de cliente (grupo de referencia de Ravex).</translation>
    </message>
    <message>
        <location filename="../src/monitoring/TF_IntegracaoMonitoramentoViagens.cpp" line="23"/>
        <source>O envio anterior pode ter chegado ao serviço. Enviar novamente?</source>
        <translation>El envío anterior puede haber llegado al servicio. ¿Enviar de nuevo?</translation>
    </message>
    <message>
        <source>%1: nada a fazer neste passo.</source>
        <translation>%1: nada que hacer en este paso.</translation>
    </message>
</context>
<context>
    <name>VisilogAnswer</name>
    <message>
        <source>rota %1</source>
        <translation>ruta %1</translation>
    </message>
    <message>
        <source>pedido %1 da rota %2</source>
        <translation>pedido %1 de la ruta %2</translation>
    </message>
    <message>
        <source>Resposta do serviço Visilog: %1 sem o campo %2.</source>
        <translation>Respuesta del servicio Visilog: %1 sin el campo %2.</translation>
    </message>
    <message>
        <source>Resposta do serviço Visilog: valor inválido no campo %2 (%1).</source>
        <translation>Respuesta del servicio Visilog: valor inválido en el campo %2 (%1).</translation>
    </message>
    <message>
        <source>A resposta do serviço Visilog não é JSON (erro na posição %1).</source>
        <translation>La respuesta del servicio Visilog no es JSON (error en la posición %1).</translation>
    </message>
    <message>
        <source>A resposta do serviço Visilog não é uma lista de rotas.</source>
        <translation>La respuesta del servicio Visilog no es una lista de rutas.</translation>
    </message>
    <message>
        <source>Resposta do serviço Visilog: a %1 não é um objeto.</source>
        <translation>Respuesta del servicio Visilog: la %1 no es un objeto.</translation>
    </message>
    <message>
        <source>Resposta do serviço Visilog: o %1 não é um objeto.</source>
        <translation>Respuesta del servicio Visilog: el %1 no es un objeto.</translation>
    </message>
</context>
<context>
    <name>VisiLog_Rotas_PRO_WSSoap</name>
    <message>
        <source>Serviço Visilog</source>
        <translation>Servicio Visilog</translation>
    </message>
    <message>
        <source>Serviço Visilog: resposta inválida (%1).</source>
        <translation>Servicio Visilog: respuesta inválida (%1).</translation>
    </message>
    <message>
        <source>Serviço Visilog não configurado.</source>
        <translation>Servicio Visilog no configurado.</translation>
    </message>
    <message>
        <source>Serviço Visilog: resposta sem resultado.</source>
        <translation>Servicio Visilog: respuesta sin resultado.</translation>
    </message>
    <message>
        <source>Serviço Visilog: resposta inesperada (HTTP %1).</source>
        <translation>Servicio Visilog: respuesta inesperada (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>norda::TF_ImportacaoVisilogRotas</name>
    <message>
        <source>Importação de Rotas Visilog</source>
        <translation>Importación de Rutas Visilog</translation>
    </message>
    <message>
        <source>Placa não Cadastrada para a Rota: </source>
        <translation>Placa no registrada para la ruta: </translation>
    </message>
    <message>
        <source>O pedido %1 da rota não tem o campo PED_ROTA.</source>
        <translation>El pedido %1 de la ruta no tiene el campo PED_ROTA.</translation>
    </message>
</context>
<context>
    <name>PathfindReturnFile</name>
    <message>
        <source>Linha %1, colunas %2 a %3: &quot;%4&quot; não é um número válido.</source>
        <translation>Línea %1, columnas %2 a %3: &quot;%4&quot; no es un número válido.</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo!&#xd;O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90</source>
        <translation>¡No fue posible importar el archivo!&#xd;El archivo seleccionado no es válido. Encabezado con tamaño distinto de 90</translation>
    </message>
    <message>
        <source>Não foi possível importar o arquivo!&#xd;O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER</source>
        <translation>¡No fue posible importar el archivo!&#xd;El archivo seleccionado no es un archivo de retorno. El encabezado no comienza con HEADER</translation>
    </message>
    <message>
        <source>Linha %1, colunas %2 a %3: &quot;%4&quot; não é um número de pedido válido.</source>
        <translation>Línea %1, columnas %2 a %3: &quot;%4&quot; no es un número de pedido válido.</translation>
    </message>
</context>
<context>
    <name>DespesaPedagio</name>
    <message>
        <source>Não foi configurado a Categoria de Viagem no Parametros de Vendas.</source>
        <translation>No se configuró la Categoría de Viaje en los Parámetros de Ventas.</translation>
    </message>
    <message>
        <source>Não Existe nenhuma Fornecedor vinculados a Empresa.</source>
        <translation>No existe ningún Proveedor vinculado a la Empresa.</translation>
    </message>
</context>
<context>
    <name>norda::TF_ImportacaoPathFindRotas</name>
    <message>
        <source>Importação Pathfind Inconsistências</source>
        <translation>Importación Pathfind Inconsistencias</translation>
    </message>
    <message>
        <source>Atenção, todos os pedidos devem ter o mesmo idRoute.</source>
        <translation>Atención, todos los pedidos deben tener el mismo idRoute.</translation>
    </message>
    <message>
        <source>O idRoute &quot;%1&quot; do pedido é diferente do idRoute &quot;%2&quot; do arquivo.</source>
        <translation>El idRoute &quot;%1&quot; del pedido es distinto del idRoute &quot;%2&quot; del archivo.</translation>
    </message>
</context>
<context>
    <name>ConferenciaExportacao</name>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Nombre Comercial</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Cliente ou local de entrega sem coordenadas</source>
        <translation>Cliente o lugar de entrega sin coordenadas</translation>
    </message>
    <message>
        <source>Sem CEP</source>
        <translation>Sin código postal</translation>
    </message>
    <message>
        <source>CEP "%1" não tem 8 dígitos</source>
        <translation>El código postal "%1" no tiene 8 dígitos</translation>
    </message>
    <message>
        <source>Sem rua ou cidade</source>
        <translation>Sin calle o ciudad</translation>
    </message>
    <message>
        <source>Peso zero ou ausente</source>
        <translation>Peso cero o ausente</translation>
    </message>
    <message>
        <source>Volume zero</source>
        <translation>Volumen cero</translation>
    </message>
    <message>
        <source>Peso de %1 kg acima da capacidade do maior veículo ativo (%2 kg)</source>
        <translation>Peso de %1 kg por encima de la capacidad del mayor vehículo activo (%2 kg)</translation>
    </message>
    <message>
        <source>%1: "%2" será gravado como "%3"</source>
        <translation>%1: "%2" se grabará como "%3"</translation>
    </message>
</context>
<context>
    <name>norda::TF_ConferenciaExportacao</name>
    <message>
        <source>Conferência da Exportação</source>
        <translation>Verificación de la Exportación</translation>
    </message>
    <message>
        <source>Há achados que esta empresa não permite exportar (marcados como bloqueantes). Corrija os pedidos ou desmarque-os.</source>
        <translation>Hay hallazgos que esta empresa no permite exportar (marcados como bloqueantes). Corrija los pedidos o desmárquelos.</translation>
    </message>
    <message>
        <source>Os pedidos marcados têm os achados abaixo. Eles não impedem a exportação.</source>
        <translation>Los pedidos marcados tienen los hallazgos siguientes. No impiden la exportación.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Achado</source>
        <translation>Hallazgo</translation>
    </message>
    <message>
        <source>Bloqueante</source>
        <translation>Bloqueante</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Exportar assim mesmo</source>
        <translation>Exportar de todos modos</translation>
    </message>
    <message>
        <source>A empresa marcou estes achados como bloqueantes.</source>
        <translation>La empresa marcó estos hallazgos como bloqueantes.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>norda-routing</name>
    <message>
        <source>O retorno %1 não tem romaneios.</source>
        <translation>El retorno %1 no tiene romaneos.</translation>
    </message>
    <message>
        <source>Não foi possível desenhar o mapa.</source>
        <translation>No fue posible dibujar el mapa.</translation>
    </message>
    <message>
        <source>map precisa de --return e --out</source>
        <translation>map necesita --return y --out</translation>
    </message>
    <message>
        <source>map grava PNG ou SVG (--out ARQUIVO.png ou ARQUIVO.svg)</source>
        <translation>map graba PNG o SVG (--out ARCHIVO.png o ARCHIVO.svg)</translation>
    </message>
    <message>
        <source>A empresa %1 não tem parâmetros de venda.</source>
        <translation>La empresa %1 no tiene parámetros de venta.</translation>
    </message>
    <message>
        <source>A empresa %1 envia os pedidos pelo serviço de monitoramento: informe --orders.</source>
        <translation>La empresa %1 envía los pedidos por el servicio de monitoreo: indique --orders.</translation>
    </message>
    <message>
        <source>O pedido %1 não está pendente para a empresa no período.</source>
        <translation>El pedido %1 no está pendiente para la empresa en el período.</translation>
    </message>
    <message>
        <source>Exportação recusada: há achados que a empresa marcou como bloqueantes.</source>
        <translation>Exportación rechazada: hay hallazgos que la empresa marcó como bloqueantes.</translation>
    </message>
    <message>
        <source>Nenhum pedido a exportar.</source>
        <translation>Ningún pedido para exportar.</translation>
    </message>
    <message>
        <source>A empresa %1 não recebe rotas de um serviço (layout %2): importe o arquivo de retorno.</source>
        <translation>La empresa %1 no recibe rutas de un servicio (layout %2): importe el archivo de retorno.</translation>
    </message>
    <message>
        <source>A empresa %1 não recebe rotas em arquivo (layout %2).</source>
        <translation>La empresa %1 no recibe rutas en archivo (layout %2).</translation>
    </message>
    <message>
        <source>A empresa %1 não tem carga inicial (layout %2).</source>
        <translation>La empresa %1 no tiene carga inicial (layout %2).</translation>
    </message>
    <message>
        <source>A empresa %1 não tem carga inicial de produtos.</source>
        <translation>La empresa %1 no tiene carga inicial de productos.</translation>
    </message>
    <message>
        <source>Grupo %1 não encontrado.</source>
        <translation>Grupo %1 no encontrado.</translation>
    </message>
    <message>
        <source>A empresa %1 não tem carga inicial de veículos em arquivo.</source>
        <translation>La empresa %1 no tiene carga inicial de vehículos en archivo.</translation>
    </message>
    <message>
        <source>Veículo %1 não encontrado.</source>
        <translation>Vehículo %1 no encontrado.</translation>
    </message>
    <message>
        <source>A empresa %1 não tem carga inicial de clientes.</source>
        <translation>La empresa %1 no tiene carga inicial de clientes.</translation>
    </message>
    <message>
        <source>O retorno %1 não é da empresa %2.</source>
        <translation>El retorno %1 no es de la empresa %2.</translation>
    </message>
    <message>
        <source>Arquivo %1</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Arquivo %1 (%2 linhas)</source>
        <translation>Archivo %1 (%2 líneas)</translation>
    </message>
    <message>
        <source>Pedidos registrados: %1</source>
        <translation>Pedidos registrados: %1</translation>
    </message>
    <message>
        <source>Pedidos removidos pela SEFAZ: %1</source>
        <translation>Pedidos retirados por la SEFAZ: %1</translation>
    </message>
    <message>
        <source>Retorno %1</source>
        <translation>Retorno %1</translation>
    </message>
    <message>
        <source>Romaneios criados: %1</source>
        <translation>Romaneos creados: %1</translation>
    </message>
    <message>
        <source>Inconsistência: pedido %1, placa %2: %3</source>
        <translation>Inconsistencia: pedido %1, placa %2: %3</translation>
    </message>
    <message>
        <source>Pedido %1: %2 (bloqueante)</source>
        <translation>Pedido %1: %2 (bloqueante)</translation>
    </message>
    <message>
        <source>Pedido %1: %2</source>
        <translation>Pedido %1: %2</translation>
    </message>
    <message>
        <source>%1: número inválido "%2"</source>
        <translation>%1: número inválido "%2"</translation>
    </message>
    <message>
        <source>%1: lista vazia</source>
        <translation>%1: lista vacía</translation>
    </message>
    <message>
        <source>%1: data inválida "%2" (dd/mm/aaaa)</source>
        <translation>%1: fecha inválida "%2" (dd/mm/aaaa)</translation>
    </message>
    <message>
        <source>%1 precisa de um valor</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>opção repetida: %1</source>
        <translation>opción repetida: %1</translation>
    </message>
    <message>
        <source>falta o comando</source>
        <translation>falta el comando</translation>
    </message>
    <message>
        <source>%1 precisa de --company</source>
        <translation>%1 necesita --company</translation>
    </message>
    <message>
        <source>argumento inesperado: %1</source>
        <translation>argumento inesperado: %1</translation>
    </message>
    <message>
        <source>--from e --to vão juntos</source>
        <translation>--from y --to van juntos</translation>
    </message>
    <message>
        <source>export precisa de --orders ou de --all-pending (um dos dois)</source>
        <translation>export necesita --orders o --all-pending (uno de los dos)</translation>
    </message>
    <message>
        <source>import precisa de um ARQUIVO ou de --service</source>
        <translation>import necesita un ARCHIVO o --service</translation>
    </message>
    <message>
        <source>initial-load precisa de products, vehicles ou clients</source>
        <translation>initial-load necesita products, vehicles o clients</translation>
    </message>
    <message>
        <source>%1 precisa de uma lista de códigos ou de --all (um dos dois)</source>
        <translation>%1 necesita una lista de códigos o --all (uno de los dos)</translation>
    </message>
    <message>
        <source>undo precisa do ID_RETORNO</source>
        <translation>undo necesita el ID_RETORNO</translation>
    </message>
    <message>
        <source>comando desconhecido: %1</source>
        <translation>comando desconocido: %1</translation>
    </message>
    <message>
        <source>--language: 1 (português), 2 (espanhol) ou 3 (inglês), não &quot;%1&quot;</source>
        <translation>--language: 1 (portugués), 2 (español) o 3 (inglés), no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--db não vai com --data-dir nem com --create-data-dir</source>
        <translation>--db no va con --data-dir ni con --create-data-dir</translation>
    </message>
    <message>
        <source>import --check confere um ARQUIVO, não --service</source>
        <translation>import --check revisa un ARCHIVO, no --service</translation>
    </message>
    <message>
        <source>A pasta de dados %1 não existe (use --create-data-dir para criar um banco novo nela).</source>
        <translation>La carpeta de datos %1 no existe (use --create-data-dir para crear una base nueva en ella).</translation>
    </message>
    <message>
        <source>A pasta de dados %1 não tem um banco do norda-host (use --create-data-dir para criar um banco novo nela).</source>
        <translation>La carpeta de datos %1 no tiene una base de norda-host (use --create-data-dir para crear una base nueva en ella).</translation>
    </message>
    <message>
        <source>Nenhum pedido pendente da empresa %1 de %2 a %3: nada a exportar.</source>
        <translation>Ningún pedido pendiente de la empresa %1 del %2 al %3: nada que exportar.</translation>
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
        <translation>uso: norda-routing [--db CONNINFO | --data-dir CARPETA [--create-data-dir]] [--json] [--language 1|2|3]
       COMANDO ...
  export --company N [--from dd/mm/aaaa --to dd/mm/aaaa] (--orders 1,2,... | --all-pending)
         [--folder CARPETA] [--check] [--send-again]
  import --company N [--check] ARCHIVO | import --company N --service
  initial-load --company N products (--groups G,... | --all) [--folder CARPETA]
  initial-load --company N vehicles (--vehicles C,... | --all) [--folder CARPETA]
  initial-load --company N clients [--from dd/mm/aaaa --to dd/mm/aaaa] [--folder CARPETA]
  undo --company N ID_RETORNO
  map --return ID --out ARCHIVO.png|ARCHIVO.svg
estado: 0 concluido (también sin nada que hacer), 1 rechazado o inconsistente, 2 error
</translation>
    </message>
    <message>
        <source>Conferência: o retorno tem inconsistências e a importação não gravaria nada. Nada foi gravado.</source>
        <translation>Revisión: el retorno tiene inconsistencias y la importación no grabaría nada. No se grabó nada.</translation>
    </message>
    <message>
        <source>Conferência: a importação criaria %1 romaneio(s). Nada foi gravado.</source>
        <translation>Revisión: la importación crearía %1 carga(s). No se grabó nada.</translation>
    </message>
    <message>
        <source>Romaneio previsto: placa %1, pedidos %2, %3 kg (acima da capacidade de %4 kg), %5 volumes, %6 km, pedágio %7</source>
        <translation>Carga prevista: placa %1, pedidos %2, %3 kg (por encima de la capacidad de %4 kg), %5 volúmenes, %6 km, peaje %7</translation>
    </message>
    <message>
        <source>Romaneio previsto: placa %1, pedidos %2, %3 kg (capacidade %4 kg), %5 volumes, %6 km, pedágio %7</source>
        <translation>Carga prevista: placa %1, pedidos %2, %3 kg (capacidad %4 kg), %5 volúmenes, %6 km, peaje %7</translation>
    </message>
</context>
<context>
    <name>MapaCarga</name>
    <message>
        <source>Romaneio %1</source>
        <translation>Romaneo %1</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Sem coordenadas:</source>
        <translation>Sin coordenadas:</translation>
    </message>
    <message>
        <source>%1. pedido %2 - %3</source>
        <translation>%1. pedido %2 - %3</translation>
    </message>
    <message>
        <source>Mapa do romaneio</source>
        <translation>Mapa del romaneo</translation>
    </message>
</context>
<context>
    <name>norda::TF_MapaRomaneio</name>
    <message>
        <source>Mapa do Romaneio %1</source>
        <translation>Mapa del Romaneo %1</translation>
    </message>
</context>
<context>
    <name>norda::routing::import::ReturnFileText</name>
    <message>
        <source>Linha %1: o arquivo tem um caractere nulo (NUL), que um arquivo de retorno não pode ter.</source>
        <translation>Línea %1: el archivo tiene un carácter nulo (NUL), que un archivo de retorno no puede tener.</translation>
    </message>
</context>
<context>
    <name>norda::TF_ConferenciaRetorno</name>
    <message>
        <source>Conferência do Retorno</source>
        <translation>Revisión del Retorno</translation>
    </message>
    <message>
        <source>A importação criaria %1 romaneio(s) com %2 pedido(s), abaixo. Nada foi gravado.</source>
        <translation>La importación crearía %1 carga(s) con %2 pedido(s), abajo. No se grabó nada.</translation>
    </message>
    <message>
        <source>O retorno tem inconsistências: a importação não gravaria nada. Nada foi gravado.</source>
        <translation>El retorno tiene inconsistencias: la importación no grabaría nada. No se grabó nada.</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Pedidos</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>Capacidade (kg)</source>
        <translation>Capacidad (kg)</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Volúmenes</translation>
    </message>
    <message>
        <source>Distância (km)</source>
        <translation>Distancia (km)</translation>
    </message>
    <message>
        <source>Pedágio</source>
        <translation>Peaje</translation>
    </message>
    <message>
        <source>O peso da carga passa da capacidade do veículo.</source>
        <translation>El peso de la carga supera la capacidad del vehículo.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>EnvioRavex</name>
    <message>
        <source>Pedido %1</source>
        <translation>Pedido %1</translation>
    </message>
</context>
<context>
    <name>norda::LanguageDispatcher</name>
    <message>
        <source>pt</source>
        <comment>code of the language of this translation</comment>
        <translation>es</translation>
    </message>
</context>
</TS>
