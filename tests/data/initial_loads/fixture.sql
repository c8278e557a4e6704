-- Initial-load fixture on top of tests/data/routing/base.sql. Families 1 and 2 with their groups
-- (group 12 inactive); materials that place products in them, one of family 1 in group 20 (a group
-- of family 2); products of each, an inactive one among them. Three active vehicles and an
-- inactive one. Clients: client 1 with its two delivery places (the first with coordinates, the
-- second in an unregistered state), client 3 with coordinates of its own, a foreign place (left
-- out) and a place with other coordinates (the client's win).
INSERT INTO norda_mat.familia (codigo_familia, descricao) VALUES (1, 'Bovinos'), (2, 'Suínos');
INSERT INTO norda_mat.grupo (codigo_grupo, codigo_familia, descricao, ativo)
VALUES (10, 1, 'Cortes Resfriados', 1), (11, 1, 'Miúdos', 1), (12, 1, 'Descontinuado', 0),
       (20, 2, 'Embutidos', 1);
INSERT INTO norda_mat.material (codigo_material, descricao, codigo_familia, codigo_grupo)
VALUES (1, 'Corte bovino', 1, 10), (2, 'Miúdo bovino', 1, 11), (3, 'Embutido suíno', 2, 20),
       (4, 'Embutido bovino', 1, 20);
UPDATE norda_ven.produto SET codigo_material = 1, sequencial_linha = 7, quantidade_caixa = 8, peso_bruto = 20.5
 WHERE sequencial_produto = 20;
UPDATE norda_ven.produto SET codigo_material = 2 WHERE sequencial_produto = 22;
UPDATE norda_ven.produto SET codigo_material = 3, quantidade_caixa = 12, peso_bruto = 2.6
 WHERE sequencial_produto = 10;
UPDATE norda_ven.produto SET codigo_material = 4 WHERE sequencial_produto = 11;
UPDATE norda_ven.produto SET codigo_material = 1, situacao = 1 WHERE sequencial_produto = 21;

INSERT INTO norda_fro.modelo (codigo_modelo, descricao) VALUES (1, 'Accelo 1016');
INSERT INTO norda_fro.proprietario (codigo_proprietario, descricao) VALUES (1, 'Frota Própria');
INSERT INTO norda_fro.denominacao (codigo_denominacao, descricao) VALUES (1, 'Caminhão Baú');
INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, uf_placa, ativo_inativo, codigo_modelo,
                                   codigo_proprietario, codigo_denominacao, capacidade_carga, capacidade_m3)
VALUES (501, 'ABC 1234', 'SP', 'A', 1, 1, 1, 4500, 22.5),
       (502, 'DEF5678', 'MG', 'A', NULL, NULL, NULL, NULL, NULL),
       (503, 'GHI9012', 'SP', 'I', 1, 1, 1, 1000, 10),
       (504, 'JKL3456', 'SP', 'A', 1, NULL, 1, 12000, 48);

UPDATE norda_fin.cliente SET latitude = '-23.5614', longitude = '-46.6559' WHERE codigo_cliente = 3;
UPDATE norda_fin.local_entrega SET latitude = '-19.7472', longitude = '-47.9381' WHERE sequencial_local_entrega = 1;
INSERT INTO norda_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero, bairro,
                                     cidade, uf, cep, latitude, longitude)
VALUES (3, 3, 'Loja Lisboa', 'Rua Augusta', '5', 'Baixa', 'Lisboa', 'EX', NULL, NULL, NULL),
       (4, 3, 'Depósito Sul', 'Rodovia Anhanguera km 20', NULL, 'Perus', 'São Paulo', 'SP', '05275-000',
        '-30.0000', '-51.0000');
