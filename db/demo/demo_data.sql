-- Demo data generator.
--
--   select norda.demo_generate(p_orders, p_export_root);
--
-- Replaces the demo data with a fresh, deterministic set: five companies (one
-- per layout code 1..5), the 27 states and 'EX' (abroad), towns, clients with
-- delivery places and telephones, representatives, sales regions, client
-- types, order categories, products, vehicles, sales parameters, p_orders
-- orders with items over the last 30 days, the register of sent orders, and
-- route returns with their loads. Every pseudo-random choice is a hash of a row
-- index and a salt, so the same call always gives the same data (dates are
-- relative to the current day). All inserts are set-based; 50,000 orders take
-- a few seconds.

-- A number in [0, 1) drawn from row index p_n; each use passes its own salt.
CREATE OR REPLACE FUNCTION norda.demo_rand(p_n bigint, p_sal integer) RETURNS double precision
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT (hashint8extended(p_n, p_sal) & 2147483647)::double precision / 2147483648.0
$$;

-- An integer in [p_min, p_max] drawn from row index p_n.
CREATE OR REPLACE FUNCTION norda.demo_int(p_n bigint, p_sal integer, p_min integer, p_max integer)
RETURNS integer
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT p_min + floor(norda.demo_rand(p_n, p_sal) * (p_max - p_min + 1))::integer
$$;

-- An element of a list drawn from row index p_n.
CREATE OR REPLACE FUNCTION norda.demo_pick(p_n bigint, p_sal integer, p_lista text[]) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
    SELECT p_lista[norda.demo_int(p_n, p_sal, 1, cardinality(p_lista))]
$$;

-- Formatted CNPJ (99.999.999/9999-99) with valid check digits.
CREATE OR REPLACE FUNCTION norda.demo_cnpj(p_raiz integer, p_filial integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    v_digitos text := lpad(p_raiz::text, 8, '0') || lpad(p_filial::text, 4, '0');
    v_pesos   integer[] := '{6,5,4,3,2,9,8,7,6,5,4,3,2}';
    v_soma    integer;
    v_dv      integer;
BEGIN
    FOR v_volta IN 1..2 LOOP
        v_soma := 0;
        FOR k IN 1..length(v_digitos) LOOP
            v_soma := v_soma + substr(v_digitos, k, 1)::integer * v_pesos[k + 2 - v_volta];
        END LOOP;
        v_dv := v_soma % 11;
        v_digitos := v_digitos || CASE WHEN v_dv < 2 THEN 0 ELSE 11 - v_dv END;
    END LOOP;
    RETURN format('%s.%s.%s/%s-%s', substr(v_digitos, 1, 2), substr(v_digitos, 3, 3),
                  substr(v_digitos, 6, 3), substr(v_digitos, 9, 4), substr(v_digitos, 13, 2));
END;
$$;

-- Formatted CPF (999.999.999-99) with valid check digits.
CREATE OR REPLACE FUNCTION norda.demo_cpf(p_base integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
    v_digitos text := lpad(p_base::text, 9, '0');
    v_soma    integer;
BEGIN
    FOR v_volta IN 1..2 LOOP
        v_soma := 0;
        FOR k IN 1..length(v_digitos) LOOP
            v_soma := v_soma + substr(v_digitos, k, 1)::integer * (length(v_digitos) + 2 - k);
        END LOOP;
        v_digitos := v_digitos || (v_soma * 10 % 11) % 10;
    END LOOP;
    RETURN format('%s.%s.%s-%s', substr(v_digitos, 1, 3), substr(v_digitos, 4, 3),
                  substr(v_digitos, 7, 3), substr(v_digitos, 10, 2));
END;
$$;

CREATE OR REPLACE FUNCTION norda.demo_generate(p_orders integer, p_export_root text) RETURNS void
LANGUAGE plpgsql
SET client_min_messages = warning
AS $$
DECLARE
    -- Order numbers, client codes and load numbers start above these.
    c_base_pedido   constant integer := 200000;
    c_base_cliente  constant integer := 10000;
    c_base_romaneio constant integer := 5000;
    v_hoje          date      := localtimestamp::date;
    v_clientes      integer;
    v_raiz          text      := nullif(rtrim(p_export_root, '/'), '');

    v_tipos_cliente text[] := ARRAY[
        'Açougue', 'Casa de Carnes', 'Supermercado', 'Mercearia', 'Mercado', 'Minimercado',
        'Empório', 'Churrascaria', 'Restaurante', 'Padaria e Confeitaria', 'Hipermercado',
        'Armazém', 'Distribuidora de Alimentos', 'Comercial de Alimentos', 'Hotel',
        'Lanchonete', 'Cantina', 'Rotisseria'];
    v_nomes_cliente text[] := ARRAY[
        'São João', 'Pão Dourado', 'Boa Esperança', 'Nossa Senhora Aparecida', 'Irmãos Araújo',
        'Família Conceição', 'Estrela do Sul', 'Ponto Certo', 'Sabor do Campo', 'Vale Verde',
        'Recanto Mineiro', 'Santa Luzia', 'Dois Irmãos', 'Pioneiro', 'Serra Dourada',
        'Primavera', 'Paraíso', 'Alvorada', 'Novo Horizonte', 'São Jorge', 'Sol Nascente',
        'Bela Vista', 'Girassol', 'Mandacaru', 'Ipê Amarelo', 'Cristal', 'União', 'Pantanal',
        'Cerrado', 'Fartura', 'Jequitibá', 'Beira Rio', 'Portal do Sertão', 'Aroeira',
        'Santa Rita', 'Bom Jesus', 'Rancho Alegre', 'Flor de Lis', 'Recanto Gaúcho',
        'Vitória Régia', 'Coqueiral', 'Dom Bosco', 'Canaã', 'Morada do Sol', 'Nova Aliança',
        'Caiçara', 'Tropical', 'Pão de Mel do Norte'];
    v_sufixos       text[] := ARRAY[
        'Ltda', 'Ltda', 'Ltda', 'ME', 'EIRELI', '& Cia Ltda', 'Comércio de Alimentos Ltda', 'S.A.'];
    v_prenomes      text[] := ARRAY[
        'José', 'Maria', 'João', 'Ana', 'Antônio', 'Francisca', 'Carlos', 'Márcia', 'Paulo',
        'Luíza', 'Sebastião', 'Conceição', 'Raimundo', 'Lúcia', 'Sérgio', 'Fátima', 'Joaquim',
        'Cláudia', 'Rogério', 'Débora', 'Otávio', 'Inês', 'Fábio', 'Gisele'];
    v_sobrenomes    text[] := ARRAY[
        'Silva', 'Santos', 'Oliveira', 'Souza', 'Pereira', 'Lima', 'Carvalho', 'Gonçalves',
        'Araújo', 'Ribeiro', 'Almeida', 'Conceição', 'Magalhães', 'Brandão', 'Assunção',
        'Falcão', 'Simões', 'Guimarães', 'Loureiro', 'Peixoto'];
    v_logradouros   text[] := ARRAY[
        'Rua Sete de Setembro', 'Rua XV de Novembro', 'Avenida Marechal Deodoro', 'Rua Tiradentes',
        'Avenida Dom Pedro II', 'Avenida Getúlio Vargas', 'Rua das Acácias', 'Rua São Paulo',
        'Avenida Brasil', 'Rua João Pessoa', 'Rua Rui Barbosa', 'Avenida Santos Dumont',
        'Rua Visconde de Mauá', 'Avenida Barão do Rio Branco', 'Rua Castro Alves',
        'Rua José de Alencar', 'Travessa Padre Anchieta', 'Avenida Duque de Caxias',
        'Rua Floriano Peixoto', 'Alameda dos Ipês', 'Rua da Independência', 'Rodovia Estadual km 12',
        'Rua Cônego Januário', 'Avenida Presidente Kennedy'];
    v_bairros       text[] := ARRAY[
        'Centro', 'Jardim América', 'Vila Nova', 'São José', 'Santa Cruz', 'Boa Vista',
        'Jardim das Flores', 'Distrito Industrial', 'Santo Antônio', 'Vila Operária',
        'Parque São Jorge', 'Bela Vista', 'Cidade Alta', 'Conjunto Habitacional', 'Alto da Glória',
        'Jardim Primavera', 'Vila Esperança', 'Nossa Senhora das Graças', 'Cidade Nova',
        'Jardim Paulistano', 'Lagoa Seca', 'Aeroporto', 'Ponte Preta', 'Vila Maria'];
    v_locais        text[] := ARRAY[
        'Filial Centro', 'Depósito', 'Loja 2', 'Filial Bairro', 'Centro de Distribuição',
        'Cozinha Industrial'];
    v_observacoes   text[] := ARRAY[
        'Entregar até as 10h', 'Receber pelo portão lateral', 'Cliente fecha para almoço das 12h às 14h',
        'Ligar antes de entregar', 'Descarga por conta do cliente', 'Não receber após as 16h',
        'Entrega na doca 3', 'Conferir temperatura na entrega'];
BEGIN
    IF p_orders IS NULL OR p_orders < 0 THEN
        RAISE EXCEPTION 'Quantidade de pedidos inválida: %', p_orders;
    END IF;
    v_clientes := 5 * ceil(greatest(100, p_orders / 20) / 5.0)::integer;

    TRUNCATE norda_ven.retorno_roteirizador_pedido, norda_ven.retorno_roteirizador,
             norda_ven.retorno_roteirizador_inconsis, norda_ven.pedido_integracao,
             norda_ven.item_pedido, norda_ven.pedido, norda_ven.pedido_linha_roteirizacao,
             norda_ven.romaneio, norda_ven.parametros,
             norda_ven.produto, norda_ven.categoria_pedido, norda_fin.local_entrega,
             norda_fin.cliente, norda_fin.tipo_cliente, norda_fin.representante,
             norda_fin.regiao_venda, norda_fin.cidade, norda_mat.estado,
             norda_ven.entidade_telefone, norda_ven.entidade, norda_fro.equipamento,
             norda_fro.modelo, norda_fro.proprietario, norda_fro.denominacao, norda_fis.bem,
             norda_fro.item_lancamento_despesa, norda_fro.lancamento_despesa, norda_fro.tipo_despesa,
             norda_fro.grupo_despesa, norda_fro.categoria_viagem, norda_mat.fornecedor
             CASCADE;

    INSERT INTO norda.config_norda (id_config, codigo_pais_empresa, nome_pais_empresa, idioma_padrao)
    VALUES (1, 1058, 'Brasil', 1)
    ON CONFLICT (id_config) DO UPDATE
       SET codigo_pais_empresa = excluded.codigo_pais_empresa,
           nome_pais_empresa   = excluded.nome_pais_empresa,
           idioma_padrao       = excluded.idioma_padrao;

    -- States ---------------------------------------------------------------
    INSERT INTO norda_mat.estado (uf, nome, codigo_ibge) VALUES
        ('AC', 'Acre', 12), ('AL', 'Alagoas', 27), ('AP', 'Amapá', 16), ('AM', 'Amazonas', 13),
        ('BA', 'Bahia', 29), ('CE', 'Ceará', 23), ('DF', 'Distrito Federal', 53),
        ('ES', 'Espírito Santo', 32), ('GO', 'Goiás', 52), ('MA', 'Maranhão', 21),
        ('MT', 'Mato Grosso', 51), ('MS', 'Mato Grosso do Sul', 50), ('MG', 'Minas Gerais', 31),
        ('PA', 'Pará', 15), ('PB', 'Paraíba', 25), ('PR', 'Paraná', 41), ('PE', 'Pernambuco', 26),
        ('PI', 'Piauí', 22), ('RJ', 'Rio de Janeiro', 33), ('RN', 'Rio Grande do Norte', 24),
        ('RS', 'Rio Grande do Sul', 43), ('RO', 'Rondônia', 11), ('RR', 'Roraima', 14),
        ('SC', 'Santa Catarina', 42), ('SP', 'São Paulo', 35), ('SE', 'Sergipe', 28),
        ('TO', 'Tocantins', 17), ('EX', 'Exterior', NULL);

    -- Towns. Each domestic town belongs to the sales area of one company
    -- (area 0: abroad); clients live in the towns of their company's area.
    DROP TABLE IF EXISTS pg_temp.demo_cidade;
    CREATE TEMP TABLE demo_cidade ON COMMIT DROP AS
    SELECT row_number() OVER (ORDER BY t.ordem)::integer                        AS id_cidade,
           row_number() OVER (PARTITION BY t.area ORDER BY t.ordem)::integer    AS posicao,
           t.*
      FROM (VALUES
        ( 1, 1, 'São Paulo', 'SP', 3550308, '(11)', -23.5505, -46.6333, '01310'),
        ( 2, 1, 'Campinas', 'SP', 3509502, '(19)', -22.9056, -47.0608, '13010'),
        ( 3, 1, 'Ribeirão Preto', 'SP', 3543402, '(16)', -21.1775, -47.8103, '14010'),
        ( 4, 1, 'São José do Rio Preto', 'SP', 3549805, '(17)', -20.8113, -49.3758, '15010'),
        ( 5, 1, 'Santos', 'SP', 3548500, '(13)', -23.9608, -46.3336, '11010'),
        ( 6, 1, 'Sorocaba', 'SP', 3552205, '(15)', -23.5015, -47.4526, '18010'),
        ( 7, 1, 'Bauru', 'SP', 3506003, '(14)', -22.3246, -49.0871, '17010'),
        ( 8, 1, 'Presidente Prudente', 'SP', 3541406, '(18)', -22.1207, -51.3925, '19010'),
        ( 9, 1, 'Rio de Janeiro', 'RJ', 3304557, '(21)', -22.9068, -43.1729, '20010'),
        (10, 1, 'Niterói', 'RJ', 3303302, '(21)', -22.8832, -43.1034, '24020'),
        (11, 1, 'Campos dos Goytacazes', 'RJ', 3301009, '(22)', -21.7622, -41.3181, '28010'),
        (12, 1, 'Belo Horizonte', 'MG', 3106200, '(31)', -19.9167, -43.9345, '30110'),
        (13, 1, 'Uberlândia', 'MG', 3170206, '(34)', -18.9186, -48.2772, '38400'),
        (14, 1, 'Juiz de Fora', 'MG', 3136702, '(32)', -21.7642, -43.3496, '36010'),
        (15, 1, 'Montes Claros', 'MG', 3143302, '(38)', -16.7350, -43.8616, '39400'),
        (16, 1, 'Vitória', 'ES', 3205309, '(27)', -20.3155, -40.3128, '29010'),
        (17, 1, 'Cachoeiro de Itapemirim', 'ES', 3201209, '(28)', -20.8489, -41.1129, '29300'),
        (18, 2, 'Curitiba', 'PR', 4106902, '(41)', -25.4284, -49.2733, '80010'),
        (19, 2, 'Londrina', 'PR', 4113700, '(43)', -23.3045, -51.1696, '86010'),
        (20, 2, 'Maringá', 'PR', 4115200, '(44)', -23.4205, -51.9333, '87010'),
        (21, 2, 'Cascavel', 'PR', 4104808, '(45)', -24.9555, -53.4552, '85800'),
        (22, 2, 'Ponta Grossa', 'PR', 4119905, '(42)', -25.0945, -50.1633, '84010'),
        (23, 2, 'Florianópolis', 'SC', 4205407, '(48)', -27.5954, -48.5480, '88010'),
        (24, 2, 'Joinville', 'SC', 4209102, '(47)', -26.3045, -48.8487, '89201'),
        (25, 2, 'Chapecó', 'SC', 4204202, '(49)', -27.1004, -52.6152, '89801'),
        (26, 2, 'Blumenau', 'SC', 4202404, '(47)', -26.9194, -49.0661, '89010'),
        (27, 2, 'Porto Alegre', 'RS', 4314902, '(51)', -30.0346, -51.2177, '90010'),
        (28, 2, 'Caxias do Sul', 'RS', 4305108, '(54)', -29.1678, -51.1794, '95010'),
        (29, 2, 'Pelotas', 'RS', 4314407, '(53)', -31.7654, -52.3376, '96010'),
        (30, 2, 'Santa Maria', 'RS', 4316907, '(55)', -29.6842, -53.8069, '97010'),
        (31, 3, 'Goiânia', 'GO', 5208707, '(62)', -16.6869, -49.2648, '74000'),
        (32, 3, 'Anápolis', 'GO', 5201108, '(62)', -16.3281, -48.9530, '75020'),
        (33, 3, 'Rio Verde', 'GO', 5218805, '(64)', -17.7923, -50.9192, '75900'),
        (34, 3, 'Brasília', 'DF', 5300108, '(61)', -15.7939, -47.8828, '70040'),
        (35, 3, 'Campo Grande', 'MS', 5002704, '(67)', -20.4697, -54.6201, '79002'),
        (36, 3, 'Dourados', 'MS', 5003702, '(67)', -22.2231, -54.8120, '79800'),
        (37, 3, 'Cuiabá', 'MT', 5103403, '(65)', -15.6014, -56.0979, '78005'),
        (38, 3, 'Rondonópolis', 'MT', 5107602, '(66)', -16.4673, -54.6372, '78700'),
        (39, 3, 'Sinop', 'MT', 5107909, '(66)', -11.8604, -55.5091, '78550'),
        (40, 3, 'Palmas', 'TO', 1721000, '(63)', -10.2491, -48.3243, '77001'),
        (41, 3, 'Araguaína', 'TO', 1702109, '(63)', -7.1920, -48.2044, '77803'),
        (42, 4, 'Salvador', 'BA', 2927408, '(71)', -12.9714, -38.5014, '40010'),
        (43, 4, 'Feira de Santana', 'BA', 2910800, '(75)', -12.2664, -38.9663, '44001'),
        (44, 4, 'Vitória da Conquista', 'BA', 2933307, '(77)', -14.8615, -40.8442, '45000'),
        (45, 4, 'Aracaju', 'SE', 2800308, '(79)', -10.9472, -37.0731, '49010'),
        (46, 4, 'Maceió', 'AL', 2704302, '(82)', -9.6658, -35.7353, '57020'),
        (47, 4, 'Recife', 'PE', 2611606, '(81)', -8.0476, -34.8770, '50010'),
        (48, 4, 'Caruaru', 'PE', 2604106, '(81)', -8.2760, -35.9819, '55002'),
        (49, 4, 'Petrolina', 'PE', 2611101, '(87)', -9.3891, -40.5030, '56300'),
        (50, 4, 'João Pessoa', 'PB', 2507507, '(83)', -7.1195, -34.8450, '58010'),
        (51, 4, 'Campina Grande', 'PB', 2504009, '(83)', -7.2307, -35.8811, '58400'),
        (52, 4, 'Natal', 'RN', 2408102, '(84)', -5.7945, -35.2110, '59010'),
        (53, 4, 'Mossoró', 'RN', 2408003, '(84)', -5.1878, -37.3441, '59600'),
        (54, 4, 'Fortaleza', 'CE', 2304400, '(85)', -3.7319, -38.5267, '60010'),
        (55, 4, 'Juazeiro do Norte', 'CE', 2307304, '(88)', -7.2131, -39.3151, '63010'),
        (56, 4, 'Teresina', 'PI', 2211001, '(86)', -5.0920, -42.8038, '64000'),
        (57, 5, 'São Luís', 'MA', 2111300, '(98)', -2.5307, -44.3068, '65010'),
        (58, 5, 'Imperatriz', 'MA', 2105302, '(99)', -5.5264, -47.4917, '65900'),
        (59, 5, 'Belém', 'PA', 1501402, '(91)', -1.4558, -48.4902, '66010'),
        (60, 5, 'Marabá', 'PA', 1504208, '(94)', -5.3686, -49.1179, '68500'),
        (61, 5, 'Santarém', 'PA', 1506807, '(93)', -2.4385, -54.6996, '68005'),
        (62, 5, 'Manaus', 'AM', 1302603, '(92)', -3.1190, -60.0217, '69005'),
        (63, 5, 'Macapá', 'AP', 1600303, '(96)', 0.0349, -51.0694, '68900'),
        (64, 5, 'Boa Vista', 'RR', 1400100, '(95)', 2.8235, -60.6758, '69301'),
        (65, 5, 'Porto Velho', 'RO', 1100205, '(69)', -8.7612, -63.9004, '76801'),
        (66, 5, 'Ji-Paraná', 'RO', 1100122, '(69)', -10.8777, -61.9322, '76900'),
        (67, 5, 'Rio Branco', 'AC', 1200401, '(68)', -9.9754, -67.8249, '69900'),
        (68, 0, 'Ciudad del Este', 'EX', NULL, '+595 61', -25.5097, -54.6111, NULL),
        (69, 0, 'Assunção', 'EX', NULL, '+595 21', -25.2637, -57.5759, NULL)
      ) AS t(ordem, area, descricao, uf, ibge, prefixo_fone, latitude, longitude, cep5);

    INSERT INTO norda_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
    SELECT id_cidade, id_cidade, descricao, uf, ibge FROM demo_cidade;

    -- Companies (upserted, so user permissions on them survive) ----------------
    INSERT INTO norda_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual,
                                   endereco, numero, bairro, cidade, uf, cep, telefone)
    SELECT e.codigo, e.razao, e.fantasia, norda.demo_cnpj(e.raiz, 1),
           lpad((norda.demo_int(e.codigo, 901, 100000, 999999))::text, 9, '0') || '0' || e.codigo,
           e.endereco, e.numero, 'Distrito Industrial', c.descricao, c.uf,
           c.cep5 || '-' || lpad(e.codigo::text, 3, '0'),
           c.prefixo_fone || ' 3' || lpad(norda.demo_int(e.codigo, 902, 0, 999)::text, 3, '0')
               || '-' || lpad(norda.demo_int(e.codigo, 903, 0, 9999)::text, 4, '0')
      FROM (VALUES
        (1, 'Frigorífico Serra Azul Ltda', 'Serra Azul Carnes', 31456781,
            'Rodovia Raposo Tavares km 565', 'S/N', 'Presidente Prudente'),
        (2, 'Distribuidora de Carnes Vale do Paraná S.A.', 'Vale do Paraná Carnes', 42317652,
            'Avenida Tiradentes', '4120', 'Londrina'),
        (3, 'Frigorífico Cerrado Goiano Ltda', 'Cerrado Goiano', 53871203,
            'Via Primária 3, Quadra 7', '110', 'Anápolis'),
        (4, 'Cooperativa Agroindustrial Sertão Forte', 'Sertão Forte', 64092874,
            'Avenida Eduardo Fróes da Mota', '8800', 'Feira de Santana'),
        (5, 'Norte Carnes Distribuição e Logística Ltda', 'Norte Carnes', 75220345,
            'Rodovia BR-316 km 8', '1500', 'Belém')
      ) AS e(codigo, razao, fantasia, raiz, endereco, numero, cidade)
      JOIN demo_cidade c ON c.descricao = e.cidade
    ON CONFLICT (codigo_empresa) DO UPDATE
       SET razao_social = excluded.razao_social, nome_fantasia = excluded.nome_fantasia,
           cgc = excluded.cgc, inscricao_estadual = excluded.inscricao_estadual,
           endereco = excluded.endereco, numero = excluded.numero, bairro = excluded.bairro,
           cidade = excluded.cidade, uf = excluded.uf, cep = excluded.cep, telefone = excluded.telefone;

    -- Sales parameters: layout code = company code. ---------------------------
    INSERT INTO norda_ven.parametros (codigo_empresa, layout_exportacao_dados, roteirizar_pedidos,
                                      roteirizar_pedidos_filtro, caminho_gravacao_arquivo_exp,
                                      layout_integracao, utiliza_monitoramento_viagem,
                                      id_tipo_despesa_pedagio, usuario_ws_visilog, senha_ws_visilog,
                                      frete_padrao, atualizar_coordenadas_cliente, id_empresa_ravex)
    SELECT p.codigo, p.codigo, 'F', p.filtro, v_raiz || '/empresa_' || p.codigo,
           p.integracao, p.monitora, NULL, p.usuario_ws, p.senha_ws, p.frete, p.coordenadas, p.ravex
      FROM (VALUES
        (1, 'E', NULL, 0, NULL, NULL, 0, 0, NULL),
        (2, 'E', NULL, 0, 'visilog.demo', 'visilog.demo', 1, 0, NULL),
        (3, 'E', 'P', 1, NULL, NULL, 0, 1, NULL),
        (4, 'E', 'X', 1, NULL, NULL, 0, 0, 9004),
        (5, 'F', 'T', 1, NULL, NULL, NULL, 0, NULL)
      ) AS p(codigo, filtro, integracao, monitora, usuario_ws, senha_ws, frete, coordenadas, ravex);

    -- Sales regions, representatives, client types, order categories ---------
    INSERT INTO norda_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES
        (1, 'São Paulo Capital e Interior'), (2, 'Rio de Janeiro e Espírito Santo'),
        (3, 'Minas Gerais'), (4, 'Paraná'), (5, 'Santa Catarina'), (6, 'Rio Grande do Sul'),
        (7, 'Centro-Oeste'), (8, 'Nordeste Litoral'), (9, 'Nordeste Setentrional'), (10, 'Norte');

    INSERT INTO norda_fin.representante (codigo_representante, nome, nome_fantasia, ativo)
    SELECT r, nome || ' ' || norda.demo_pick(r, 203, v_sobrenomes), nome,
           CASE WHEN r IN (13, 27) THEN 0 ELSE 1 END
      FROM generate_series(1, 30) r,
           LATERAL (SELECT norda.demo_pick(r, 201, v_prenomes) || ' ' || norda.demo_pick(r, 202, v_sobrenomes)) n(nome);

    INSERT INTO norda_fin.tipo_cliente (sequencial_tipo_cliente, descricao, id_integracao_ravex) VALUES
        (1, 'Varejo', 7001), (2, 'Atacado', 7002), (3, 'Food Service', NULL),
        (4, 'Rede de Supermercados', 7004), (5, 'Açougue e Casa de Carnes', NULL), (6, 'Institucional', NULL);

    INSERT INTO norda_ven.categoria_pedido (codigo_categoria_pedido, descricao, consulta_sit_cliente_sefaz) VALUES
        (1, 'Venda Normal', 1), (2, 'Venda com Bonificação', 0), (3, 'Venda Food Service', 1),
        (4, 'Transferência entre Filiais', 0), (5, 'Venda para Entrega Futura', NULL), (6, 'Venda Balcão', 0);

    -- Product families, groups (one inactive) and their materials, by which the product initial
    -- load is chosen; emptied before the products that refer to them are written.
    TRUNCATE norda_mat.material, norda_mat.grupo, norda_mat.familia CASCADE;
    INSERT INTO norda_mat.familia (codigo_familia, descricao) VALUES
        (1, 'Bovinos'), (2, 'Suínos'), (3, 'Aves'), (4, 'Embutidos e Frios'), (5, 'Diversos');
    INSERT INTO norda_mat.grupo (codigo_grupo, codigo_familia, descricao, ativo) VALUES
        (10, 1, 'Cortes Resfriados', 1), (11, 1, 'Congelados', 1), (20, 2, 'Cortes Suínos', 1),
        (30, 3, 'Frango', 1), (40, 4, 'Embutidos', 1), (41, 4, 'Frios', 1), (50, 5, 'Mercearia', 1),
        (51, 5, 'Laticínios', 1), (52, 5, 'Descontinuados', 0);
    INSERT INTO norda_mat.material (codigo_material, descricao, codigo_familia, codigo_grupo)
    SELECT codigo_grupo, descricao, codigo_familia, codigo_grupo FROM norda_mat.grupo;

    -- Products. Weighed ('P') items are sold by the kilogram; unit ('U') items
    -- by the box (price per kilogram: weight unit KG) or by the unit.
    DROP TABLE IF EXISTS pg_temp.demo_produto;
    CREATE TEMP TABLE demo_produto ON COMMIT DROP AS
    SELECT p.*
      FROM (VALUES
        ( 1, 'Picanha Bovina Resfriada', 'P', 'KG', NULL, 1.300, 1.350, NULL, 79.90),
        ( 2, 'Contrafilé Bovino Resfriado', 'P', 'KG', NULL, 4.500, 4.600, NULL, 54.90),
        ( 3, 'Alcatra Completa Bovina', 'P', 'KG', NULL, 6.000, 6.100, NULL, 44.90),
        ( 4, 'Fraldinha Bovina', 'P', 'KG', NULL, 1.200, 1.250, NULL, 42.50),
        ( 5, 'Costela Bovina em Ripa', 'P', 'KG', NULL, 3.500, 3.600, NULL, 24.90),
        ( 6, 'Cupim Bovino', 'P', 'KG', NULL, 2.800, 2.900, NULL, 32.90),
        ( 7, 'Acém Bovino', 'P', 'KG', NULL, 5.000, 5.100, NULL, 29.90),
        ( 8, 'Patinho Bovino', 'P', 'KG', NULL, 4.000, 4.100, NULL, 39.90),
        ( 9, 'Maminha Bovina', 'P', 'KG', NULL, 1.500, 1.550, NULL, 49.90),
        (10, 'Coxão Mole Bovino', 'P', 'KG', NULL, 7.000, 7.100, NULL, 41.90),
        (11, 'Músculo Bovino', 'P', 'KG', NULL, 3.000, 3.050, NULL, 27.90),
        (12, 'Fígado Bovino', 'P', 'KG', NULL, 5.000, 5.100, NULL, 14.90),
        (13, 'Lombo Suíno', 'P', 'KG', NULL, 2.500, 2.550, NULL, 22.90),
        (14, 'Pernil Suíno com Osso', 'P', 'KG', NULL, 8.000, 8.200, NULL, 16.90),
        (15, 'Costela Suína', 'P', 'KG', NULL, 2.000, 2.050, NULL, 21.90),
        (16, 'Barriga Suína', 'P', 'KG', NULL, 4.000, 4.100, NULL, 19.90),
        (17, 'Toucinho Fresco', 'P', 'KG', NULL, 3.000, 3.050, NULL, 9.90),
        (18, 'Frango Inteiro Resfriado', 'P', 'KG', NULL, 2.300, 2.350, NULL, 10.90),
        (19, 'Peito de Frango com Osso', 'P', 'KG', NULL, 1.100, 1.150, NULL, 15.90),
        (20, 'Coxa e Sobrecoxa de Frango', 'P', 'KG', NULL, 0.300, 0.310, NULL, 12.90),
        (21, 'Linguiça Toscana a Granel', 'P', 'KG', NULL, 0.100, 0.105, NULL, 18.90),
        (22, 'Queijo Mussarela Peça', 'P', 'KG', NULL, 4.000, 4.050, NULL, 36.90),
        (23, 'Mortadela Defumada Peça', 'P', 'KG', NULL, 5.000, 5.050, NULL, 15.90),
        (24, 'Presunto Cozido Peça', 'P', 'KG', NULL, 3.500, 3.550, NULL, 27.90),
        (25, 'Carne Moída Bovina Congelada Cx 10 kg', 'U', 'CX', 'KG', 10.000, 10.400, 10, 23.90),
        (26, 'Frango a Passarinho Congelado Cx 12 kg', 'U', 'CX', 'KG', 12.000, 12.500, 12, 14.50),
        (27, 'Filé de Peito de Frango Cx 18 kg', 'U', 'CX', 'KG', 18.000, 18.700, 18, 17.90),
        (28, 'Asa de Frango Congelada Cx 15 kg', 'U', 'CX', 'KG', 15.000, 15.600, 15, 13.90),
        (29, 'Linguiça Toscana Cx 10 kg', 'U', 'CX', 'KG', 10.000, 10.500, 20, 17.50),
        (30, 'Bisteca Suína Cx 16 kg', 'U', 'CX', 'KG', 16.000, 16.600, 16, 15.90),
        (31, 'Salsicha Hot Dog Cx 12 kg', 'U', 'CX', 'KG', 12.000, 12.400, 4, 11.90),
        (32, 'Costela Bovina Congelada Cx 20 kg', 'U', 'CX', 'KG', 20.000, 20.800, 1, 21.90),
        (33, 'Hambúrguer Bovino Cx 7,2 kg', 'U', 'CX', 'KG', 7.200, 7.600, 64, 28.90),
        (34, 'Almôndega Bovina Cx 6 kg', 'U', 'CX', 'KG', 6.000, 6.300, 6, 26.90),
        (35, 'Charque Bovino Cx 10 kg', 'U', 'CX', 'KG', 10.000, 10.400, 20, 39.90),
        (36, 'Bacon em Manta Cx 12 kg', 'U', 'CX', 'KG', 12.000, 12.500, 4, 29.90),
        (37, 'Hambúrguer Bovino 672 g com 12 un', 'U', 'UN', NULL, 0.672, 0.700, 12, 18.90),
        (38, 'Linguiça Calabresa Defumada 2,5 kg', 'U', 'UN', NULL, 2.500, 2.550, 1, 44.90),
        (39, 'Salame Tipo Italiano 200 g', 'U', 'UN', NULL, 0.200, 0.210, 1, 12.90),
        (40, 'Presunto Fatiado 200 g', 'U', 'UN', NULL, 0.200, 0.210, 1, 8.90),
        (41, 'Mortadela Fatiada 200 g', 'U', 'UN', NULL, 0.200, 0.210, 1, 5.90),
        (42, 'Banha Suína 1 kg', 'U', 'UN', NULL, 1.000, 1.050, 1, 14.90),
        (43, 'Carne Seca Desfiada 400 g', 'U', 'UN', NULL, 0.400, 0.420, 1, 24.90),
        (44, 'Kit Feijoada 1 kg', 'U', 'UN', NULL, 1.000, 1.050, 1, 29.90),
        (45, 'Espetinho de Carne Bovina com 10 un', 'U', 'UN', NULL, 0.900, 0.950, 10, 34.90),
        (46, 'Pão de Alho 300 g', 'U', 'UN', NULL, 0.300, 0.320, 1, 9.90),
        (47, 'Carvão Vegetal 5 kg', 'U', 'UN', NULL, 5.000, 5.200, 1, 24.90),
        (48, 'Tempero Pronto para Churrasco 1 kg', 'U', 'UN', NULL, 1.000, 1.050, 1, 16.90),
        (49, 'Requeijão Cremoso Copo 200 g', 'U', 'UN', NULL, 0.200, 0.220, 1, 7.90),
        (50, 'Manteiga com Sal Pote 500 g', 'U', 'UN', NULL, 0.500, 0.520, 1, 21.90),
        (51, 'Ovos Brancos Bandeja com 30 un', 'U', 'UN', NULL, 1.800, 1.950, 30, 19.90)
      ) AS p(sequencial_produto, descricao, tipo, unidade, unidade_peso, peso, bruto, caixa, preco);

    INSERT INTO norda_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_unidade_medida,
                                   codigo_unidade_medida, codigo_unidade_peso, peso_liquido, peso_bruto,
                                   quantidade_caixa, situacao, id_integracao_ravex)
    SELECT sequencial_produto, 1000 + sequencial_produto * 7, descricao, tipo, unidade, unidade_peso,
           peso, bruto, caixa,
           CASE WHEN descricao IN ('Fígado Bovino', 'Pão de Alho 300 g') THEN 1 ELSE 0 END,
           CASE WHEN sequencial_produto % 2 = 0 THEN 60000 + sequencial_produto END
      FROM demo_produto;

    UPDATE norda_ven.produto
       SET codigo_material = CASE
             WHEN sequencial_produto <= 12 THEN 10
             WHEN sequencial_produto <= 17 OR sequencial_produto IN (30, 42) THEN 20
             WHEN sequencial_produto <= 20 OR sequencial_produto BETWEEN 26 AND 28 THEN 30
             WHEN sequencial_produto IN (21, 29, 31, 36, 38, 39) THEN 40
             WHEN sequencial_produto IN (23, 24, 40, 41) THEN 41
             WHEN sequencial_produto IN (22, 49, 50) THEN 51
             WHEN sequencial_produto IN (46, 47, 48, 51) THEN 50
             ELSE 11
           END;

    -- Clients, their entities and telephones ---------------------------------
    -- Client k (1..v_clientes) has code c_base_cliente + k and belongs to the
    -- sales area 1 + (k - 1) % 5; one in a hundred lives abroad.
    DROP TABLE IF EXISTS pg_temp.demo_cliente;
    CREATE TEMP TABLE demo_cliente ON COMMIT DROP AS
    SELECT k, c_base_cliente + k AS codigo_cliente, 1 + (k - 1) % 5 AS area,
           norda.demo_rand(k, 302) < 0.06 AS pessoa_fisica,
           CASE WHEN norda.demo_rand(k, 301) < 0.01 THEN 0 ELSE 1 + (k - 1) % 5 END AS area_cidade
      FROM generate_series(1, v_clientes) k;

    INSERT INTO norda_ven.entidade (id_entidade, nome, cpf_cnpj)
    SELECT d.codigo_cliente, n.razao, n.documento
      FROM demo_cliente d,
           LATERAL (SELECT CASE WHEN d.pessoa_fisica
                                THEN norda.demo_pick(d.k, 303, v_prenomes) || ' '
                                     || norda.demo_pick(d.k, 304, v_sobrenomes) || ' '
                                     || norda.demo_pick(d.k, 305, v_sobrenomes)
                                ELSE norda.demo_pick(d.k, 306, v_tipos_cliente) || ' '
                                     || norda.demo_pick(d.k, 307, v_nomes_cliente) || ' '
                                     || norda.demo_pick(d.k, 308, v_sufixos)
                           END,
                           CASE WHEN d.pessoa_fisica
                                THEN norda.demo_cpf(((d.k::bigint * 15485863) % 900000000 + 100000000)::integer)
                                ELSE norda.demo_cnpj(((d.k::bigint * 15485863) % 90000000 + 10000000)::integer, 1)
                           END) n(razao, documento);

    INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, tipo_pessoa,
                                   inscricao_estadual, e_mail, contato, id_entidade, id_integracao_ravex,
                                   endereco, numero, bairro, cidade, id_cidade, uf, cep, latitude, longitude,
                                   sequencial_regiao_venda, sequencial_tipo_cliente)
    SELECT d.codigo_cliente,
           e.nome,
           CASE WHEN d.pessoa_fisica
                THEN split_part(e.nome, ' ', 1) || ' ' || split_part(e.nome, ' ', 2)
                ELSE regexp_replace(e.nome, ' (Ltda|ME|EIRELI|& Cia Ltda|Comércio de Alimentos Ltda|S\.A\.)$', '')
           END,
           e.cpf_cnpj,
           CASE WHEN d.pessoa_fisica THEN 'F' ELSE 'J' END,
           CASE WHEN d.pessoa_fisica OR c.uf = 'EX' THEN 'ISENTO'
                ELSE lpad(norda.demo_int(d.k, 309, 1000000, 99999999)::text, 9, '0') || norda.demo_int(d.k, 310, 10, 99)
           END,
           CASE WHEN norda.demo_rand(d.k, 311) < 0.9
                THEN 'compras.' || d.codigo_cliente || '@exemplo.com.br' END,
           norda.demo_pick(d.k, 312, v_prenomes) || ' ' || norda.demo_pick(d.k, 313, v_sobrenomes),
           d.codigo_cliente,
           CASE WHEN norda.demo_rand(d.k, 314) < 0.3 THEN 500000 + d.k END,
           norda.demo_pick(d.k, 315, v_logradouros),
           CASE WHEN norda.demo_rand(d.k, 316) < 0.05 THEN NULL ELSE norda.demo_int(d.k, 317, 1, 2999)::text END,
           norda.demo_pick(d.k, 318, v_bairros),
           c.descricao, c.id_cidade, c.uf,
           CASE WHEN c.cep5 IS NOT NULL THEN c.cep5 || '-' || lpad(norda.demo_int(d.k, 319, 0, 999)::text, 3, '0') END,
           CASE WHEN norda.demo_rand(d.k, 320) >= 0.05
                THEN to_char(c.latitude + (norda.demo_rand(d.k, 321) - 0.5) / 10, 'FM990.000000') END,
           CASE WHEN norda.demo_rand(d.k, 320) >= 0.05
                THEN to_char(c.longitude + (norda.demo_rand(d.k, 322) - 0.5) / 10, 'FM990.000000') END,
           CASE WHEN norda.demo_rand(d.k, 323) < 0.05 THEN NULL
                WHEN c.uf = 'SP' THEN 1 WHEN c.uf IN ('RJ', 'ES') THEN 2 WHEN c.uf = 'MG' THEN 3
                WHEN c.uf = 'PR' THEN 4 WHEN c.uf = 'SC' THEN 5 WHEN c.uf = 'RS' THEN 6
                WHEN c.uf IN ('GO', 'DF', 'MT', 'MS', 'TO') THEN 7
                WHEN c.uf IN ('BA', 'SE', 'AL', 'PE', 'PB', 'RN') THEN 8
                WHEN c.uf IN ('CE', 'PI', 'MA') THEN 9
                WHEN c.uf IN ('PA', 'AM', 'AP', 'RR', 'RO', 'AC') THEN 10
           END,
           CASE WHEN norda.demo_rand(d.k, 324) < 0.08 THEN NULL ELSE norda.demo_int(d.k, 325, 1, 6) END
      FROM demo_cliente d
      JOIN norda_ven.entidade e ON e.id_entidade = d.codigo_cliente
      JOIN demo_cidade c
        ON c.area = d.area_cidade
       AND c.posicao = 1 + floor(norda.demo_rand(d.k, 326)
                                 * (SELECT count(*) FROM demo_cidade x WHERE x.area = d.area_cidade))::integer;

    -- A commercial line for almost everyone, a mobile for some.
    INSERT INTO norda_ven.entidade_telefone (id_entidade_telefone, id_entidade, tipo, telefone, principal)
    SELECT row_number() OVER (ORDER BY d.codigo_cliente, t.tipo), d.codigo_cliente, t.tipo,
           c.prefixo_fone || ' ' || CASE WHEN t.tipo = 'M'
                                         THEN '9' || norda.demo_int(d.k, 331, 1000, 9999) || '-' || norda.demo_int(d.k, 332, 1000, 9999)
                                         ELSE '3' || norda.demo_int(d.k, 333, 100, 999) || '-' || norda.demo_int(d.k, 334, 1000, 9999)
                                    END,
           CASE WHEN t.tipo = 'C' THEN 1 ELSE 0 END
      FROM demo_cliente d
      JOIN norda_fin.cliente cl ON cl.codigo_cliente = d.codigo_cliente
      JOIN demo_cidade c ON c.id_cidade = cl.id_cidade
      CROSS JOIN (VALUES ('C'), ('M')) t(tipo)
     WHERE (t.tipo = 'C' AND norda.demo_rand(d.k, 335) >= 0.03)
        OR (t.tipo = 'M' AND norda.demo_rand(d.k, 336) < 0.4);

    -- Delivery places: a quarter of the clients have one, some a second one,
    -- mostly in their own town.
    INSERT INTO norda_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero,
                                         bairro, cidade, id_cidade, uf, cep, latitude, longitude)
    SELECT row_number() OVER (ORDER BY d.codigo_cliente, j), d.codigo_cliente,
           norda.demo_pick(d.k * 2 + j, 341, v_locais),
           norda.demo_pick(d.k * 2 + j, 342, v_logradouros),
           norda.demo_int(d.k * 2 + j, 343, 1, 4999)::text,
           norda.demo_pick(d.k * 2 + j, 344, v_bairros),
           c.descricao, c.id_cidade, c.uf,
           CASE WHEN c.cep5 IS NOT NULL THEN c.cep5 || '-' || lpad(norda.demo_int(d.k * 2 + j, 345, 0, 999)::text, 3, '0') END,
           to_char(c.latitude + (norda.demo_rand(d.k * 2 + j, 346) - 0.5) / 10, 'FM990.000000'),
           to_char(c.longitude + (norda.demo_rand(d.k * 2 + j, 347) - 0.5) / 10, 'FM990.000000')
      FROM demo_cliente d
      JOIN norda_fin.cliente cl ON cl.codigo_cliente = d.codigo_cliente
      JOIN demo_cidade cc ON cc.id_cidade = cl.id_cidade
      CROSS JOIN generate_series(1, 2) j
      JOIN demo_cidade c
        ON c.area = cc.area
       AND c.posicao = CASE WHEN norda.demo_rand(d.k * 2 + j, 348) < 0.7 THEN cc.posicao
                            ELSE 1 + floor(norda.demo_rand(d.k * 2 + j, 350)
                                           * (SELECT count(*) FROM demo_cidade x WHERE x.area = cc.area))::integer
                       END
     WHERE (j = 1 AND norda.demo_rand(d.k, 349) < 0.25)
        OR (j = 2 AND norda.demo_rand(d.k, 349) < 0.08);

    -- Fleet ---------------------------------------------------------------
    INSERT INTO norda_fro.modelo (codigo_modelo, descricao) VALUES
        (1, 'VUC refrigerado 3,5 t'), (2, 'Caminhão 3/4 baú frigorífico'), (3, 'Toco baú frigorífico'),
        (4, 'Truck baú frigorífico'), (5, 'Bitruck baú frigorífico'), (6, 'Carreta frigorífica 3 eixos'),
        (7, 'Utilitário refrigerado');

    INSERT INTO norda_fro.denominacao (codigo_denominacao, descricao) VALUES
        (1, 'Caminhão'), (2, 'Carreta'), (3, 'Utilitário'), (4, 'Cavalo mecânico');

    INSERT INTO norda_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex)
    SELECT codigo_empresa, razao_social, cgc, 3000 + codigo_empresa
      FROM norda_fis.empresa WHERE codigo_empresa BETWEEN 1 AND 5
    UNION ALL
    SELECT p.codigo, p.descricao,
           CASE WHEN p.fisica THEN norda.demo_cpf(300000000 + p.codigo * 1117)
                ELSE norda.demo_cnpj(80000000 + p.codigo * 131, 1) END,
           CASE WHEN p.codigo % 2 = 0 THEN 3000 + p.codigo END
      FROM (VALUES
        (6, 'Transportes Rodovia do Sul Ltda', false), (7, 'Transportadora Frio Norte Ltda', false),
        (8, 'Expresso Cerrado Logística Ltda', false), (9, 'Rápido Litoral Transportes Ltda', false),
        (10, 'Logística Vale do Itajaí Ltda', false), (11, 'Valdir Antônio Gonçalves', true),
        (12, 'Sebastião Ribeiro Falcão', true)
      ) AS p(codigo, descricao, fisica);

    -- The third-party owners are registered carriers too: a Visilog load of their vehicle takes
    -- the carrier under the owner's tax number.
    INSERT INTO norda_ven.entidade (id_entidade, nome, cpf_cnpj)
    SELECT 900 + codigo_proprietario, descricao, cnpj_cpf FROM norda_fro.proprietario WHERE codigo_proprietario >= 6;
    INSERT INTO norda_ven.transportadora (sequencial_transportadora, id_entidade)
    SELECT codigo_proprietario, 900 + codigo_proprietario FROM norda_fro.proprietario WHERE codigo_proprietario >= 6;
    -- Fleet expenses: the Pathfind company records the tolls of its routes under expense type 1
    -- (approved at once) and trip category 1, with itself as the supplier.
    INSERT INTO norda_fro.categoria_viagem (id_categoria_viagem, descricao) VALUES
        (1, 'Entrega regional'), (2, 'Transferência entre filiais');
    INSERT INTO norda_fro.grupo_despesa (id_grupo_despesa, descricao) VALUES
        (1, 'Pedágios e taxas de via'), (2, 'Combustível');
    INSERT INTO norda_fro.tipo_despesa (sequencial_tipo_despesa, descricao, id_grupo_despesa, necessita_aprovacao)
    VALUES (1, 'Pedágio', 1, 0), (2, 'Diesel S10', 2, 1);
    INSERT INTO norda_ven.entidade (id_entidade, nome, cpf_cnpj)
    SELECT codigo_empresa, razao_social, cgc FROM norda_fis.empresa WHERE codigo_empresa = 3;
    INSERT INTO norda_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade)
    SELECT 1, razao_social, codigo_empresa FROM norda_fis.empresa WHERE codigo_empresa = 3;
    UPDATE norda_ven.parametros SET id_tipo_despesa_pedagio = 1, id_categoria_viagem = 1 WHERE codigo_empresa = 3;

    -- 40 vehicles: Mercosul plates, old plates, some written with a hyphen.
    DROP TABLE IF EXISTS pg_temp.demo_veiculo;
    CREATE TEMP TABLE demo_veiculo ON COMMIT DROP AS
    SELECT v AS codigo_equipamento,
           1 + (v - 1) % 7 AS codigo_modelo,
           CASE WHEN v <= 25 THEN 1 + (v - 1) % 5 ELSE 6 + (v - 26) % 7 END AS codigo_proprietario,
           chr(65 + norda.demo_int(v, 401, 0, 25)) || chr(65 + norda.demo_int(v, 402, 0, 25))
               || chr(65 + norda.demo_int(v, 403, 0, 25)) AS letras,
           norda.demo_int(v, 404, 0, 9) AS d1,
           norda.demo_int(v, 405, 0, 999) AS d3,
           norda.demo_rand(v, 406) AS formato
      FROM generate_series(1, 40) v;

    INSERT INTO norda_fis.bem (id_bem, descricao)
    SELECT codigo_equipamento, 'Veículo de frota própria ' || codigo_equipamento
      FROM demo_veiculo WHERE codigo_proprietario <= 5;

    INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, uf_placa, ativo_inativo, codigo_modelo,
                                       codigo_proprietario, codigo_denominacao, id_bem, numero_patrimonio,
                                       tipo_rodado, tara_kg, capacidade_carga, capacidade_m3,
                                       id_integracao_ravex, id_integracao_trafegus)
    SELECT v.codigo_equipamento,
           CASE WHEN v.formato < 0.6 THEN v.letras || v.d1 || chr(65 + v.d3 % 10) || lpad((v.d3 % 100)::text, 2, '0')
                WHEN v.formato < 0.8 THEN v.letras || v.d1 || lpad(v.d3::text, 3, '0')
                ELSE v.letras || '-' || v.d1 || lpad(v.d3::text, 3, '0')
           END,
           u.uf,
           CASE WHEN v.codigo_equipamento IN (9, 22, 37) THEN 'I' ELSE 'A' END,
           v.codigo_modelo, v.codigo_proprietario,
           CASE m.rodado WHEN '00' THEN 2 WHEN '04' THEN 3 ELSE 1 END,
           CASE WHEN v.codigo_proprietario <= 5 THEN v.codigo_equipamento END,
           CASE WHEN v.codigo_proprietario <= 5 THEN 'FR-' || lpad(v.codigo_equipamento::text, 4, '0') END,
           m.rodado, m.tara, m.carga, m.volume,
           CASE WHEN v.codigo_equipamento % 2 = 1 THEN 90000 + v.codigo_equipamento END,
           NULL
      FROM demo_veiculo v
      JOIN (VALUES (1, '04', 2200, 3500, 14), (2, '02', 3300, 4500, 22), (3, '02', 5200, 7000, 30),
                   (4, '01', 7200, 13000, 42), (5, '01', 8500, 17000, 50), (6, '00', 15500, 27000, 86),
                   (7, '04', 1800, 1500, 8)
           ) AS m(codigo_modelo, rodado, tara, carga, volume) ON m.codigo_modelo = v.codigo_modelo
      JOIN (SELECT codigo_empresa, uf FROM norda_fis.empresa) u
        ON u.codigo_empresa = 1 + (v.codigo_equipamento - 1) % 5;

    -- Orders ---------------------------------------------------------------
    -- Each order i gets a fate:
    --   aberto             not closed (never listed)
    --   cancelado          cancelled before it was sent
    --   cancelado_enviado  sent, then cancelled (listed in red under sent)
    --   reprovado          rejected
    --   bloqueado          client blocked at the tax authority
    --   registrado         register row in a state other than sent
    --   enviado            sent ('E'); some of them routed onto loads
    --   pendente           waiting to be sent
    -- and a labelling: none, one labelled item, or every item labelled.
    DROP TABLE IF EXISTS pg_temp.demo_pedido;
    CREATE TEMP TABLE demo_pedido ON COMMIT DROP AS
    SELECT i, c_base_pedido + i AS sequencial_pedido, 1 + (i - 1) % 5 AS codigo_empresa,
           CASE WHEN u < 0.03  THEN 'aberto'
                WHEN u < 0.06  THEN 'cancelado'
                WHEN u < 0.075 THEN 'cancelado_enviado'
                WHEN u < 0.09  THEN 'reprovado'
                WHEN u < 0.14  THEN 'bloqueado'
                WHEN u < 0.15  THEN 'registrado'
                WHEN u < 0.45  THEN 'enviado'
                ELSE 'pendente'
           END AS destino,
           CASE WHEN l < 0.04 THEN 'todos' WHEN l < 0.12 THEN 'um' ELSE 'nenhum' END AS rotulagem,
           norda.demo_int(i, 503, 1, 5) AS itens,
           v_hoje - norda.demo_int(i, 504, 0, 29) AS data_emissao
      FROM generate_series(1, p_orders) i,
           LATERAL (SELECT norda.demo_rand(i, 501), norda.demo_rand(i, 502)) r(u, l);

    INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_cliente_remessa,
                                  sequencial_local_entrega, codigo_representante, codigo_categoria_pedido,
                                  situacao, situacao_sintegra, fechado, data_emissao, data_entrega,
                                  data_faturamento, hora_inicial, hora_final, observacao, id_integracao_ravex)
    SELECT p.sequencial_pedido, p.codigo_empresa, c.codigo_cliente,
           CASE WHEN norda.demo_rand(p.i, 511) < 0.03
                THEN c_base_cliente + p.codigo_empresa + 5 * norda.demo_int(p.i, 512, 0, v_clientes / 5 - 1) END,
           CASE WHEN norda.demo_rand(p.i, 513) < 0.6
                THEN (SELECT le.sequencial_local_entrega FROM norda_fin.local_entrega le
                       WHERE le.codigo_cliente = c.codigo_cliente
                       ORDER BY le.sequencial_local_entrega
                      OFFSET (norda.demo_rand(p.i, 514) < 0.3)::integer LIMIT 1) END,
           CASE WHEN norda.demo_rand(p.i, 515) < 0.003 THEN NULL ELSE 1 + (c.codigo_cliente * 7) % 30 END,
           CASE WHEN norda.demo_rand(p.i, 516) < 0.003 THEN NULL
                ELSE (ARRAY[1, 1, 1, 1, 2, 3, 3, 4, 5, 6])[norda.demo_int(p.i, 517, 1, 10)] END,
           s.situacao,
           CASE WHEN p.destino = 'bloqueado' THEN 'B'
                WHEN norda.demo_rand(p.i, 518) < 0.5 THEN NULL
                WHEN norda.demo_rand(p.i, 518) < 0.8 THEN 'H'
                ELSE 'N' END,
           CASE WHEN p.destino = 'aberto' THEN 0 ELSE 1 END,
           p.data_emissao,
           p.data_emissao + norda.demo_int(p.i, 519, 1, 3),
           CASE WHEN s.situacao = 'F' OR p.destino = 'cancelado_enviado'
                THEN least(p.data_emissao + norda.demo_int(p.i, 520, 0, 1), v_hoje) END,
           h.inicio, h.inicio + norda.demo_int(p.i, 522, 1, 4) * 30,
           CASE WHEN norda.demo_rand(p.i, 523) < 0.2 THEN norda.demo_pick(p.i, 524, v_observacoes) END,
           CASE WHEN p.codigo_empresa = 4 AND p.destino IN ('enviado', 'cancelado_enviado') THEN 800000 + p.i END
      FROM demo_pedido p
      CROSS JOIN LATERAL (
            SELECT c_base_cliente + CASE WHEN norda.demo_rand(p.i, 505) < 0.05
                                         THEN norda.demo_int(p.i, 506, 1, v_clientes)
                                         ELSE p.codigo_empresa
                                              + 5 * floor(power(norda.demo_rand(p.i, 507), 1.5) * (v_clientes / 5))::integer
                                    END AS codigo_cliente
           ) c
      CROSS JOIN LATERAL (
            SELECT CASE p.destino WHEN 'aberto' THEN 'A'
                                  WHEN 'cancelado' THEN 'C' WHEN 'cancelado_enviado' THEN 'C'
                                  WHEN 'reprovado' THEN 'R'
                                  ELSE 'F' END AS situacao
           ) s
      CROSS JOIN LATERAL (
            SELECT CASE WHEN norda.demo_rand(p.i, 521) < 0.3 THEN 420 + 30 * norda.demo_int(p.i, 525, 0, 16) END AS inicio
           ) h;

    -- Route returns of the sent orders of the Visilog, Pathfind and Roadnet
    -- companies: one return per company and issue day (orders issued up to two
    -- days ago), imported the day after, loads of up to 12 orders. Loads of
    -- orders issued more than five days ago have left already, so those
    -- returns can no longer be undone.
    DROP TABLE IF EXISTS pg_temp.demo_rota;
    CREATE TEMP TABLE demo_rota ON COMMIT DROP AS
    WITH roteirizados AS (
        SELECT p.*,
               dense_rank() OVER (ORDER BY p.codigo_empresa, p.data_emissao) AS id_retorno,
               row_number() OVER (PARTITION BY p.codigo_empresa, p.data_emissao
                                  ORDER BY norda.demo_rand(p.i, 531), p.i) AS posicao,
               count(*) OVER (PARTITION BY p.codigo_empresa, p.data_emissao) AS pedidos_retorno
          FROM demo_pedido p
         WHERE p.destino = 'enviado'
           AND p.codigo_empresa IN (2, 3, 5)
           AND p.data_emissao < v_hoje - 1
           AND norda.demo_rand(p.i, 530) < 0.6
    )
    SELECT r.i, r.sequencial_pedido, r.codigo_empresa, r.data_emissao, r.id_retorno::integer AS id_retorno,
           ((r.posicao - 1) / 12 + 1)::integer AS rota,
           ((r.posicao - 1) % 12 + 1)::integer AS ordem,
           (c_base_romaneio + dense_rank() OVER (ORDER BY r.id_retorno, (r.posicao - 1) / 12))::integer
               AS sequencial_romaneio,
           r.data_emissao + 1 + make_interval(hours => 14, mins => norda.demo_int(r.id_retorno, 532, 0, 179))
               AS data_importacao,
           r.data_emissao < v_hoje - 5 AS expedido,
           least(12, r.pedidos_retorno - (r.posicao - 1) / 12 * 12)::integer AS entregas
      FROM roteirizados r;


    -- Items ----------------------------------------------------------------
    -- Distinct products per order; weighed quantities in kilograms, unit
    -- quantities in whole units; shipped items on loads that have left, and a
    -- few others.
    INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                       quantidade, quantidade_expedido, quantidade_peso, peso_medio_estoque,
                                       expedido, modo_embarque, valor_unitario, rotulo, id_integracao_ravex)
    SELECT x.sequencial_item_pedido, p.sequencial_pedido, pr.sequencial_produto,
           x.quantidade,
           CASE WHEN x.expedido THEN x.quantidade END,
           CASE WHEN x.expedido
                THEN round(CASE WHEN pr.tipo_unidade_medida = 'U' THEN x.quantidade * pr.peso_liquido ELSE x.quantidade END
                           * (0.97 + norda.demo_rand(x.sequencial_item_pedido, 551)::numeric * 0.06), 3) END,
           CASE WHEN norda.demo_rand(x.sequencial_item_pedido, 552) < 0.2
                THEN round(pr.peso_liquido * (0.9 + norda.demo_rand(x.sequencial_item_pedido, 553)::numeric * 0.2), 3) END,
           x.expedido::integer,
           CASE WHEN x.expedido THEN (ARRAY['P', 'P', 'B', NULL])[norda.demo_int(x.sequencial_item_pedido, 554, 1, 4)] END,
           round(dp.preco * (0.9 + norda.demo_rand(x.sequencial_item_pedido, 555)::numeric * 0.2), 2),
           CASE WHEN p.rotulagem = 'todos' OR (p.rotulagem = 'um' AND j = 1 AND p.itens > 1)
                THEN 'RT' || lpad(x.sequencial_item_pedido::text, 9, '0') END,
           CASE WHEN p.codigo_empresa = 4 AND p.destino IN ('enviado', 'cancelado_enviado')
                THEN 9000000 + x.sequencial_item_pedido END
      FROM demo_pedido p
      LEFT JOIN demo_rota r ON r.sequencial_pedido = p.sequencial_pedido
      CROSS JOIN LATERAL generate_series(1, p.itens) j
      JOIN norda_ven.produto pr
        ON pr.sequencial_produto = 1 + (norda.demo_int(p.i, 541, 0, 50) + j * 7) % 51
      JOIN demo_produto dp ON dp.sequencial_produto = pr.sequencial_produto
      CROSS JOIN LATERAL (
            SELECT p.sequencial_pedido * 10 + j AS sequencial_item_pedido,
                   CASE WHEN pr.tipo_unidade_medida = 'U'
                        THEN norda.demo_int(p.i * 10 + j, 542, 1, 30)::numeric
                        ELSE round(pr.peso_liquido * (2 + norda.demo_rand(p.i * 10 + j, 543)::numeric * 40), 3)
                   END AS quantidade,
                   coalesce(r.expedido, false) OR norda.demo_rand(p.i * 10 + j, 544) < 0.04 AS expedido
           ) x;

    UPDATE norda_ven.pedido p
       SET valor = v.valor
      FROM (SELECT ip.sequencial_pedido,
                   sum(round(ip.quantidade
                             * CASE WHEN pr.tipo_unidade_medida = 'U' AND pr.codigo_unidade_peso = 'KG'
                                    THEN pr.peso_liquido ELSE 1 END
                             * ip.valor_unitario, 2)) AS valor
              FROM norda_ven.item_pedido ip
              JOIN norda_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
             GROUP BY ip.sequencial_pedido) v
     WHERE p.sequencial_pedido = v.sequencial_pedido;

    -- Register of sent orders: one file per company and issue day, named as
    -- each layout's export names its order file.
    INSERT INTO norda_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, situacao_pedido,
                                             situacao_integracao, nome_arquivo)
    SELECT row_number() OVER (ORDER BY p.sequencial_pedido), p.sequencial_pedido, 'F',
           CASE WHEN p.destino = 'registrado' THEN 'P' ELSE 'E' END,
           CASE p.codigo_empresa
                WHEN 1 THEN 'PED' || to_char(p.data_emissao, 'DDMMYYYY') || '_' || f.hora || '.txt'
                WHEN 2 THEN 'PED' || to_char(p.data_emissao, 'DDMMYYYY') || '_' || f.hora || '.xls'
                WHEN 3 THEN v_raiz || '/empresa_3/REMESSA_PEDIDO-' || to_char(p.data_emissao, 'DD-MM-YYYY') || '.txt'
                WHEN 4 THEN 'API'
                WHEN 5 THEN v_raiz || '/empresa_5/Pedido-' || to_char(p.data_emissao, 'DD-MM-YYYY') || '.txt'
           END
      FROM demo_pedido p
      CROSS JOIN LATERAL (
            SELECT lpad(norda.demo_int(p.codigo_empresa * 100000 + (p.data_emissao - date '2000-01-01'), 561, 7, 17)::text, 2, '0')
                   || lpad(norda.demo_int(p.codigo_empresa * 100000 + (p.data_emissao - date '2000-01-01'), 562, 0, 59)::text, 2, '0')
                   || lpad(norda.demo_int(p.codigo_empresa * 100000 + (p.data_emissao - date '2000-01-01'), 563, 0, 59)::text, 2, '0')
                   AS hora
           ) f
     WHERE p.destino IN ('enviado', 'cancelado_enviado', 'registrado');

    -- Loads, return headers with the returned file, order links, and the
    -- orders placed on the loads.
    INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, exportacao,
                                    tipo_transporte, expedido, liberado, valor_frete, local_expedicao,
                                    possui_romaneio_transbordo, codigo_modalidade_frete, frete, km_inicial,
                                    km_final, usuario_visto, codigo_veiculo, placa_veiculo, valor_pedagio)
    SELECT r.sequencial_romaneio, r.codigo_empresa, r.data_importacao, r.data_importacao, 0,
           CASE WHEN r.codigo_empresa = 2 THEN 'TE' ELSE 'PR' END,
           r.expedido::integer, 1, 0, 'L', 0,
           CASE WHEN r.codigo_empresa = 2 THEN pa.frete_padrao::text ELSE coalesce(pa.frete_padrao::text, '0') END,
           CASE WHEN r.codigo_empresa = 2 THEN NULL ELSE 'E' END,
           0, norda.demo_int(r.sequencial_romaneio, 571, 25, 420), current_user, e.codigo_equipamento,
           CASE WHEN r.codigo_empresa = 2 THEN e.numero_placa END,
           CASE WHEN r.codigo_empresa = 3 THEN norda.demo_int(r.sequencial_romaneio, 572, 0, 12) * 7.40
                WHEN r.codigo_empresa = 5 THEN 0 END
      FROM (SELECT DISTINCT sequencial_romaneio, codigo_empresa, data_importacao, expedido FROM demo_rota) r
      JOIN norda_ven.parametros pa ON pa.codigo_empresa = r.codigo_empresa
      JOIN norda_fro.equipamento e
        ON e.codigo_equipamento = (SELECT a.codigo_equipamento FROM norda_fro.equipamento a
                                    WHERE a.ativo_inativo = 'A'
                                    ORDER BY a.codigo_equipamento
                                   OFFSET norda.demo_int(r.sequencial_romaneio, 573, 0, 36) LIMIT 1);

    INSERT INTO norda_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao,
                                                nome_arquivo, arquivo, situacao)
    SELECT r.id_retorno, r.codigo_empresa, r.data_importacao,
           CASE r.codigo_empresa
                WHEN 2 THEN 'WSVisilog.txt'
                WHEN 3 THEN 'RETORNO_ROTAS-' || to_char(r.data_importacao, 'DD-MM-YYYY') || '.txt'
                WHEN 5 THEN 'RotasRoadnet-' || to_char(r.data_importacao, 'DD-MM-YYYY') || '.txt'
           END,
           CASE r.codigo_empresa
                WHEN 3 THEN convert_to(f.pathfind, 'WIN1252')
                WHEN 5 THEN convert_to(f.roadnet, 'WIN1252')
           END,
           'F'
      FROM (SELECT DISTINCT id_retorno, codigo_empresa, data_importacao FROM demo_rota) r
      CROSS JOIN LATERAL (
            -- Roadnet: plate;distance;loading order;date;order;route number per stop.
            -- Pathfind: a 90-character header per route, then its stop lines.
            SELECT string_agg(e.numero_placa || ';' || ro.km_final || ';' || d.ordem || ';'
                              || to_char(d.data_emissao + 1, 'YYYY-MM-DD') || ';' || d.sequencial_pedido
                              || ';' || d.rota,
                              E'\r\n' ORDER BY d.rota, d.ordem) || E'\r\n' AS roadnet,
                   string_agg(CASE WHEN d.ordem = 1
                                   THEN rpad('HEADER ' || rpad(e.numero_placa, 8), 24)
                                        || lpad(d.entregas::text, 2) || repeat(' ', 49)
                                        || lpad(to_char(ro.km_final, 'FM99990.00'), 8)
                                        || lpad(to_char(ro.valor_pedagio, 'FM9990.00'), 7) || E'\r\n'
                                   ELSE '' END
                              || repeat(' ', 7) || rpad(e.numero_placa, 8) || ' '
                              || lpad(d.ordem::text, 3, '0') || lpad(cl.codigo_cliente::text, 15)
                              || repeat(' ', 9) || lpad(d.sequencial_pedido::text, 15) || repeat(' ', 3)
                              || rpad(coalesce(cl.latitude, ''), 10) || ' ' || rpad(coalesce(cl.longitude, ''), 10),
                              E'\r\n' ORDER BY d.rota, d.ordem) || E'\r\n' AS pathfind
              FROM demo_rota d
              JOIN norda_ven.romaneio ro ON ro.sequencial_romaneio = d.sequencial_romaneio
              JOIN norda_fro.equipamento e ON e.codigo_equipamento = ro.codigo_veiculo
              JOIN norda_ven.pedido pe ON pe.sequencial_pedido = d.sequencial_pedido
              JOIN norda_fin.cliente cl ON cl.codigo_cliente = coalesce(pe.codigo_cliente_remessa, pe.codigo_cliente)
             WHERE d.id_retorno = r.id_retorno
           ) f;

    INSERT INTO norda_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador,
                                                       codigo_empresa, placa, ordem_carregamento,
                                                       sequencial_pedido, codigo_rota_visilog)
    SELECT row_number() OVER (ORDER BY d.id_retorno, d.rota, d.ordem), d.id_retorno, d.codigo_empresa,
           e.numero_placa, d.ordem, d.sequencial_pedido,
           CASE WHEN d.codigo_empresa = 2 THEN 70000 + d.sequencial_romaneio END
      FROM demo_rota d
      JOIN norda_ven.romaneio ro ON ro.sequencial_romaneio = d.sequencial_romaneio
      JOIN norda_fro.equipamento e ON e.codigo_equipamento = ro.codigo_veiculo;

    UPDATE norda_ven.pedido p
       SET sequencial_romaneio       = d.sequencial_romaneio,
           usuario_inclusao_romaneio = current_user,
           data_inclusao_romaneio    = d.data_importacao,
           ordem_carregamento        = d.ordem
      FROM demo_rota d
     WHERE p.sequencial_pedido = d.sequencial_pedido;

    -- Crews, carrier and invoices of the loads, so that the monitoring window's trip operations
    -- (Trafegus, the Pathfind API, Ravex billed trips) have loads to send: two drivers taking
    -- turns and an ajudante on every other load, one carrier, one authorised invoice per order on
    -- a load with one item per order item, a transport document per load of company 5, and the
    -- monitoring route and points of company 3's orders.
    INSERT INTO norda_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES
        (900001, 'Carlos Motorista da Silva', norda.demo_cpf(900001)),
        (900002, 'Pedro Motorista Souza', norda.demo_cpf(900002)),
        (900003, 'Ana Ajudante Lima', norda.demo_cpf(900003));
    INSERT INTO norda_rh.funcionario (codigo_funcionario, nome, id_entidade, id_motorista_trafegus)
    SELECT id_entidade - 891000, nome, id_entidade, NULL FROM norda_ven.entidade WHERE id_entidade BETWEEN 900001 AND 900003
    ON CONFLICT (codigo_funcionario) DO UPDATE
       SET nome = excluded.nome, id_entidade = excluded.id_entidade, id_motorista_trafegus = NULL;
    INSERT INTO norda_ven.transportadora (sequencial_transportadora, razao_social, cgc)
    VALUES (1, 'Transportes Demonstração Ltda', norda.demo_cnpj(77000001, 1))
    ON CONFLICT (sequencial_transportadora) DO UPDATE SET razao_social = excluded.razao_social, cgc = excluded.cgc;
    UPDATE norda_ven.romaneio
       SET codigo_motorista = 9001 + sequencial_romaneio % 2,
           codigo_entregador = CASE WHEN sequencial_romaneio % 2 = 0 THEN 9003 END,
           sequencial_transportadora = 1,
           status_monitoramento = 0, id_viagem_trafegus = NULL, id_viagem_monitoramento = NULL;
    INSERT INTO norda_mat.nota_saida (id_nota_saida, codigo_empresa, sequencial_romaneio, sequencial_pedido, numero_documento,
                                      serie, uf, uf_dest, valor_total, peso_bruto, peso_liquido, quantidade_volumes)
    SELECT row_number() OVER (ORDER BY p.sequencial_pedido), p.codigo_empresa, p.sequencial_romaneio, p.sequencial_pedido,
           100000 + row_number() OVER (ORDER BY p.sequencial_pedido), '1', em.uf, cl.uf, coalesce(p.valor, 0),
           i.peso * 1.05, i.peso, i.volumes
      FROM norda_ven.pedido p
      JOIN norda_fis.empresa em ON em.codigo_empresa = p.codigo_empresa
      JOIN norda_fin.cliente cl ON cl.codigo_cliente = p.codigo_cliente
      CROSS JOIN LATERAL (SELECT coalesce(sum(ip.quantidade * coalesce(pr.peso_liquido, 1)), 0) AS peso,
                                 coalesce(sum(ip.quantidade), 0) AS volumes
                            FROM norda_ven.item_pedido ip
                            JOIN norda_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
                           WHERE ip.sequencial_pedido = p.sequencial_pedido) i
     WHERE p.sequencial_romaneio IS NOT NULL;
    INSERT INTO norda_nfe.nota_fiscal (id_nota_fiscal, id_nota_saida, situacao)
    SELECT id_nota_saida, id_nota_saida, 'A' FROM norda_mat.nota_saida;
    INSERT INTO norda_nfe.item_nota (id_item_nota, id_nota_fiscal, sequencial_produto, unidade_medida, valor_unitario,
                                     quantidade_volumes)
    SELECT ip.sequencial_item_pedido, n.id_nota_saida, ip.sequencial_produto, pr.codigo_unidade_medida, ip.valor_unitario,
           ip.quantidade
      FROM norda_mat.nota_saida n
      JOIN norda_ven.item_pedido ip ON ip.sequencial_pedido = n.sequencial_pedido
      JOIN norda_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto;
    INSERT INTO norda_fis.cte (id_cte, sequencial_romaneio, numero_documento, data_emissao, valor_prestacao_servico_total,
                               valor_total_carga, situacao)
    SELECT r.sequencial_romaneio, r.sequencial_romaneio, 30000 + r.sequencial_romaneio, r.data_saida,
           round((150 + r.km_final * 2.1)::numeric, 2), (SELECT sum(valor_total) FROM norda_mat.nota_saida n
                                                         WHERE n.sequencial_romaneio = r.sequencial_romaneio), 'A'
      FROM norda_ven.romaneio r WHERE r.codigo_empresa = 5;
    INSERT INTO norda_fis.cte_nota (id_cte, id_nota_saida)
    SELECT c.id_cte, n.id_nota_saida FROM norda_fis.cte c JOIN norda_mat.nota_saida n ON n.sequencial_romaneio = c.sequencial_romaneio;
    UPDATE norda_ven.pedido
       SET rota_monitoramento_id = coalesce(rota_monitoramento_id, 'RT-' || sequencial_romaneio),
           rota_monitoramento_poi = coalesce(rota_monitoramento_poi, 'POI-' || sequencial_pedido)
     WHERE codigo_empresa = 3 AND sequencial_romaneio IS NOT NULL;

    -- Sequences continue after the demo keys ---------------------------------
    PERFORM setval('norda_ven.sq_pedido_integracao',
                   coalesce((SELECT max(id_pedido_integracao) FROM norda_ven.pedido_integracao), 0) + 1, false);
    PERFORM setval('norda_ven.sq_retorno_roteirizador',
                   coalesce((SELECT max(id_retorno_roteirizador) FROM norda_ven.retorno_roteirizador), 0) + 1, false);
    PERFORM setval('norda_ven.sq_retorno_roteirizador_pedido',
                   coalesce((SELECT max(id_retorno_roteirizador_pedido) FROM norda_ven.retorno_roteirizador_pedido), 0) + 1, false);
    PERFORM setval('norda_ven.sq_retorno_roteirizador_incon', 1, false);
    PERFORM setval('norda_ven.sq_romaneio',
                   greatest(c_base_romaneio, coalesce((SELECT max(sequencial_romaneio) FROM norda_ven.romaneio), 0)) + 1, false);
    PERFORM setval('norda_fin.sq_cidade',
                   coalesce((SELECT max(id_cidade) FROM norda_fin.cidade), 0) + 1, false);

    ANALYZE norda_ven.pedido, norda_ven.item_pedido, norda_ven.pedido_integracao, norda_ven.produto,
            norda_fin.cliente, norda_fin.local_entrega, norda_ven.romaneio,
            norda_ven.retorno_roteirizador, norda_ven.retorno_roteirizador_pedido;
END;
$$;

-- A Roadnet return for the demo's Roadnet company (5), as the planner would hand it back for the
-- sent orders that are on no load yet: up to 36 of them, the most recent first, in three routes
-- of 12 stops, each route with an active vehicle's plate written with a hyphen. With
-- p_inconsistente the second route's plate is unknown and the file also carries a cancelled
-- order and an order of another company, so importing it lists inconsistencies and stores
-- nothing. Windows-1252 text with CR LF.
CREATE OR REPLACE FUNCTION norda.demo_retorno_roadnet(p_inconsistente boolean) RETURNS bytea
LANGUAGE sql STABLE AS $$
    WITH pedidos AS (
        SELECT p.sequencial_pedido, row_number() OVER (ORDER BY p.data_emissao DESC, p.sequencial_pedido) - 1 AS n
          FROM norda_ven.pedido p
          JOIN norda_ven.pedido_integracao i ON i.sequencial_pedido = p.sequencial_pedido
         WHERE p.codigo_empresa = 5 AND p.situacao = 'F' AND p.sequencial_romaneio IS NULL
           AND i.situacao_integracao = 'E'
         ORDER BY p.data_emissao DESC, p.sequencial_pedido
         LIMIT 36
    ), placas AS (
        SELECT row_number() OVER (ORDER BY e.codigo_equipamento) AS rota,
               regexp_replace(replace(e.numero_placa, '-', ''), '^([A-Z]{3})', '\1-') AS placa
          FROM norda_fro.equipamento e
         WHERE e.ativo_inativo = 'A'
         ORDER BY e.codigo_equipamento
         LIMIT 3
    ), paradas AS (
        SELECT CASE WHEN p_inconsistente AND pl.rota = 2 THEN 'ZZZ-0000' ELSE pl.placa END AS placa,
               pl.rota, p.n % 12 + 1 AS ordem, p.sequencial_pedido
          FROM pedidos p
          JOIN placas pl ON pl.rota = p.n / 12 + 1
        UNION ALL
        SELECT pl.placa, 3, 20 + x.ordem, x.sequencial_pedido
          FROM placas pl
          CROSS JOIN LATERAL (
                SELECT 1 AS ordem, (SELECT min(sequencial_pedido) FROM norda_ven.pedido
                                     WHERE codigo_empresa = 5 AND situacao = 'C') AS sequencial_pedido
                UNION ALL
                SELECT 2, (SELECT min(sequencial_pedido) FROM norda_ven.pedido WHERE codigo_empresa = 3)
               ) x
         WHERE p_inconsistente AND pl.rota = 3 AND x.sequencial_pedido IS NOT NULL
    )
    SELECT convert_to(coalesce(string_agg(placa || ';' || replace(to_char(40 + rota * 37.25, 'FM9990.00'), '.', ',')
                                          || ';' || ordem || ';' || to_char(localtimestamp + interval '1 day', 'YYYY-MM-DD')
                                          || ';' || sequencial_pedido || ';' || rota,
                                          E'\r\n' ORDER BY rota, ordem) || E'\r\n', ''), 'WIN1252')
      FROM paradas
$$;

-- The routes the Visilog route service plans for the demo's Visilog company (2), as its stand-in
-- serves them: up to 36 of the company's sent orders that are on no load, the most recent first,
-- in three routes of 12 stops planned today, each with an active vehicle of a third-party owner
-- (so its load takes the owner's carrier). A JSON array of route objects; ROT_DATA (dd/mm/yyyy)
-- is the day the stand-in lists the route for.
CREATE OR REPLACE FUNCTION norda.demo_rotas_visilog() RETURNS text
LANGUAGE sql STABLE AS $$
    WITH pedidos AS (
        SELECT p.sequencial_pedido, row_number() OVER (ORDER BY p.data_emissao DESC, p.sequencial_pedido) - 1 AS n
          FROM norda_ven.pedido p
          JOIN norda_ven.pedido_integracao i ON i.sequencial_pedido = p.sequencial_pedido
         WHERE p.codigo_empresa = 2 AND p.situacao = 'F' AND p.sequencial_romaneio IS NULL
           AND i.situacao_integracao = 'E'
         ORDER BY p.data_emissao DESC, p.sequencial_pedido
         LIMIT 36
    ), placas AS (
        SELECT row_number() OVER (ORDER BY e.codigo_equipamento) AS rota, e.numero_placa AS placa
          FROM norda_fro.equipamento e
         WHERE e.ativo_inativo = 'A' AND e.codigo_proprietario >= 6
         ORDER BY e.codigo_equipamento
         LIMIT 3
    ), rotas AS (
        SELECT pl.rota, pl.placa,
               json_agg(json_build_object('PED_DOC', p.sequencial_pedido, 'PED_ROTA_SEQ', p.n % 12 + 1,
                                          'PED_ROTA', 80000 + pl.rota)
                        ORDER BY p.n) AS pedidos
          FROM pedidos p
          JOIN placas pl ON pl.rota = p.n / 12 + 1
         GROUP BY pl.rota, pl.placa
    )
    SELECT coalesce(json_agg(json_build_object('ROT_DATA', to_char(current_date, 'DD/MM/YYYY'),
                                               'ROT_CODROTA', 80000 + rota, 'ROT_PLACA', placa,
                                               'ROT_LISTPED', pedidos)
                             ORDER BY rota)::text, '[]')
      FROM rotas
$$;

-- A Pathfind return for the demo's Pathfind company (3), which monitors its trips through the
-- Pathfind API and so gets the file version whose stops carry the monitoring route (idRoute): up to
-- 24 of its sent orders that are on no load yet, the most recent first, in two routes of 12 stops
-- on active vehicles' plates, each route with its drawn path and the first with a toll. Every stop
-- gives the client's coordinates. Windows-1252 text with CR LF.
CREATE OR REPLACE FUNCTION norda.demo_retorno_pathfind() RETURNS bytea
LANGUAGE sql STABLE AS $$
    WITH pedidos AS (
        SELECT p.sequencial_pedido, coalesce(p.codigo_cliente_remessa, p.codigo_cliente) AS codigo_cliente,
               row_number() OVER (ORDER BY p.data_emissao DESC, p.sequencial_pedido) - 1 AS n
          FROM norda_ven.pedido p
          JOIN norda_ven.pedido_integracao i ON i.sequencial_pedido = p.sequencial_pedido
         WHERE p.codigo_empresa = 3 AND p.situacao = 'F' AND p.sequencial_romaneio IS NULL
           AND i.situacao_integracao = 'E'
         ORDER BY p.data_emissao DESC, p.sequencial_pedido
         LIMIT 24
    ), placas AS (
        SELECT row_number() OVER (ORDER BY e.codigo_equipamento) AS rota, e.numero_placa AS placa
          FROM norda_fro.equipamento e
         WHERE e.ativo_inativo = 'A'
         ORDER BY e.codigo_equipamento
         LIMIT 2
    ), paradas AS (
        SELECT pl.rota, pl.placa, p.n % 12 + 1 AS ordem, p.sequencial_pedido, p.codigo_cliente,
               count(*) OVER (PARTITION BY pl.rota) AS entregas,
               coalesce(c.latitude, to_char(-15.78 - p.n * 0.013, 'FM990.0000')) AS latitude,
               coalesce(c.longitude, to_char(-47.93 + p.n * 0.011, 'FM990.0000')) AS longitude
          FROM pedidos p
          JOIN placas pl ON pl.rota = p.n / 12 + 1
          JOIN norda_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
    ), linhas AS (
        SELECT rota, 0 AS ordem,
               rpad('HEADER ' || rpad(placa, 8), 24) || lpad(max(entregas)::text, 2) || repeat(' ', 49)
               || lpad(to_char(40 + rota * 37.25, 'FM99990.00'), 8)
               || lpad(to_char(CASE WHEN rota = 1 THEN 23.40 ELSE 0 END, 'FM9990.00'), 7) AS linha
          FROM paradas GROUP BY rota, placa
        UNION ALL
        SELECT rota, ordem,
               rpad('R' || rota, 9) || rpad('PF' || to_char(localtimestamp, 'YYYYMMDD') || '-3', 25) || rpad(placa, 8)
               || ' ' || lpad(ordem::text, 3, '0') || lpad(codigo_cliente::text, 15) || repeat(' ', 9)
               || lpad(sequencial_pedido::text, 15) || ' ' || rpad('POI-' || codigo_cliente, 15) || repeat(' ', 3)
               || rpad(latitude, 10) || ' ' || rpad(longitude, 10)
          FROM paradas
        UNION ALL
        SELECT rota, 99, 'POLY´' || 'demo~' || rota || '_' || string_agg(sequencial_pedido::text, '|' ORDER BY ordem)
          FROM paradas GROUP BY rota
    )
    SELECT convert_to(coalesce(string_agg(linha, E'\r\n' ORDER BY rota, ordem) || E'\r\n', ''), 'WIN1252')
      FROM linhas
$$;
