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
        <location filename="../src/routing/export/ArquivoExportacao.cpp" line="110"/>
        <source>Gerando Arquivo </source>
        <translation>Generando Archivo </translation>
    </message>
    <message>
        <location filename="../src/routing/export/ArquivoExportacao.cpp" line="135"/>
        <source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source>
        <translation>El archivo indicado ya existe. <byte value="xd"/>
¿Desea sobrescribir el archivo existente?</translation>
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
        <source>O envio de pedidos pelo serviço de monitoramento ainda não está disponível nesta versão.</source>
        <translation>El envío de pedidos por el servicio de monitoreo aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>A reexportação dos pedidos enviados ainda não está disponível nesta versão.</source>
        <translation>La reexportación de los pedidos enviados aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Gera o arquivo dos pedidos marcados na aba Pendentes.</source>
        <translation>Genera el archivo de los pedidos marcados en la pestaña Pendientes.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A data final do período é anterior à data inicial. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! La fecha final del período es anterior a la fecha inicial. Por favor verifique.</translation>
    </message>
    <message>
        <source>Abrir pasta</source>
        <translation>Abrir carpeta</translation>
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
        <source>  %1: %2 linhas</source>
        <translation>  %1: %2 líneas</translation>
    </message>
    <message>
        <source>Pedidos registrados: %1</source>
        <translation>Pedidos registrados: %1</translation>
    </message>
    <message>
        <source>Pedidos retirados pela consulta SEFAZ: %1</source>
        <translation>Pedidos retirados por la consulta SEFAZ: %1</translation>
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
</TS>
