-- Awkward but real rows on top of tests/data/routing/base.sql and fixture.sql: a client whose name
-- holds an emoji and whose address holds CR, LF and TAB; its delivery place with only a latitude,
-- CR, LF and TAB in the street, ";" in the city and "Ç" in the district; a foreign ("EX") delivery
-- place; a representative and a product description with ";" and control characters; products
-- whose weights make totals that no planner field holds (a billion kg a box, a negative weight).
UPDATE norda_fin.representante SET razao_social = E'Jo\u00e3o;Ant\u00f4nio\tda Silva';
INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, numero, bairro, cidade, uf, cep,
                               latitude, longitude, sequencial_regiao_venda)
VALUES (5, E'Padaria \U0001F600 Sorriso Ltda', repeat('x', 49) || E'\U0001F600y', E'Rua A\r\nBloco B\tfundos', '10',
        E'Concei\u00e7\u00e3o \u00c7', E'Campinas;SP', 'SP', '13000-000', '-22.9', '-47.06', 1);
UPDATE norda_fin.cliente SET latitude = '-23.55', longitude = '-46.63' WHERE codigo_cliente = 3;
INSERT INTO norda_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero, bairro,
                                     cidade, uf, cep, latitude)
VALUES (3, 5, 'Meia coordenada', E'Rua C\r\nBloco\tB', '1', E'Concei\u00e7\u00e3o \u00c7', E'Campinas;SP', 'SP',
        '13000-001', '-23.0'),
       (4, 3, 'Exterior', 'Avenida 18 de Julio', '1', NULL, 'Montevideo', 'EX', NULL, NULL);
INSERT INTO norda_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_unidade_medida,
                               codigo_unidade_medida, codigo_unidade_peso, peso_liquido)
VALUES (12, 12, E'Picanha;maturada\ncx', 'U', 'CX', NULL, 2.5),
       (13, 13, 'Carga pesada', 'U', 'CX', NULL, 1000000000),
       (14, 14, 'Peso negativo', 'U', 'CX', NULL, -2.5);
