-- Orders, clients, products and vehicles of the planner file tests. Company 1 exports; the order
-- of company 2 and the vehicles not listed must never reach a file.
INSERT INTO norda_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Teste'), (2, 'Outra Empresa');
INSERT INTO norda_mat.estado (uf, nome) VALUES ('SP', 'São Paulo'), ('EX', 'Exterior');
INSERT INTO norda_fin.tipo_cadastro (id_tipo_cadastro, codigo) VALUES (1, 'VAREJO'), (2, 'ATACADISTA');
INSERT INTO norda_fin.representante (codigo_representante, nome, razao_social)
     VALUES (7, 'José', 'JOSÉ CONCEIÇÃO REPRESENTAÇÕES');

INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc,
                               latitude, longitude, situacao, id_tipo_cadastro)
VALUES (10, 'AÇOUGUE SÃO JOÃO LTDA', 'RUA DAS FLORES', '120', 'Três Poderes', 'São Paulo', 'SP', '01234-567',
        '12.345.678/0001-90', '-23.5505', '-46.6333', 'A', 1),
       (20, 'Mercado Ōsaka & Filhos', 'AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK DE OLIVEIRA NORTE', ' 1234 ',
        'Vila Mariana', 'São Paulo', 'SP', NULL, NULL, NULL, NULL, 'I', NULL),
       (30, 'Padaria Pão Quente', 'Rua Velha', '1', 'Vila', 'Campinas', 'SP', '13000-000', '98.765.432/0001-10',
        '-23.9608', '-46.0000', 'A', 2),
       (40, 'Importadora Lisboa', 'Rua Augusta', '5', 'Baixa', 'Lisboa', 'ex', NULL, NULL, NULL, NULL, 'A', NULL),
       (50, 'Matriz da Padaria', 'Rua Um', '1', 'Centro', 'Campinas', 'SP', NULL, NULL, NULL, NULL, 'A', NULL);
INSERT INTO norda_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, cidade, uf,
                                     cep, latitude, longitude)
     VALUES (300, 30, 'Estrada do Porto', NULL, 'Centro', 'Santos', 'SP', '11000-000', NULL, '-46.3336');

INSERT INTO norda_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_unidade_medida,
                               codigo_unidade_medida, codigo_unidade_peso, quantidade_caixa, peso_bruto, peso_liquido,
                               situacao, sequencial_linha, tipo_classificacao)
VALUES (1, 101, 'Picanha Bovina Resfriada', 'U', 'CX', NULL, 120, 12.5, 0.5, 0, 10, NULL),
       (2, 102, 'Alcatra', 'K', 'KG', NULL, 8, 20, 10, 0, 20, 'CCO'),
       (3, 103, 'Costela Suína', 'U', 'PC', 'KG', NULL, 1.25, 1.2, 0, 30, NULL),
       (4, 104, 'Produto Inativo', 'U', 'CX', NULL, 1, 1, 1, 1, NULL, NULL);

INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_cliente_remessa,
                              sequencial_local_entrega, codigo_representante, numero_pedido, situacao, fechado,
                              data_emissao, data_entrega)
VALUES (1001, 1, 10, NULL, NULL, 7, 5001, 'L', 1, '2026-12-01', '2026-12-05'),
       (1002, 1, 20, NULL, NULL, NULL, 5002, 'L', 1, '2026-12-02', NULL),
       (1003, 1, 50, 30, 300, 7, 4999, 'L', 1, '2026-12-03', '2026-12-09'),
       (1004, 1, 40, NULL, NULL, 7, 5004, 'L', 1, '2026-12-04', '2026-12-04'),
       (1005, 2, 10, NULL, NULL, 7, 5005, 'L', 1, '2026-12-04', '2026-12-04'),
       (1006, 1, 10, NULL, NULL, 7, 5006, 'L', 1, '2026-12-04', '2026-12-04');

INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_expedido, quantidade_peso, expedido, modo_embarque, valor_unitario)
VALUES (1, 1001, 3, 4, 5, 6.1, 1, 'P', 20),
       (2, 1001, 1, 10, NULL, NULL, 0, NULL, 15.5),
       (3, 1001, 2, 25, NULL, NULL, 0, NULL, 30),
       (4, 1002, 1, 3, 0, NULL, 1, NULL, 15.5),
       (5, 1002, 2, 7, NULL, NULL, 0, NULL, 30),
       (6, 1003, 1, 2, NULL, NULL, 0, NULL, 15.5),
       (7, 1003, 3, 1, NULL, NULL, 0, NULL, 20),
       (8, 1004, 4, 1, NULL, NULL, 0, NULL, 2),
       (9, 1005, 1, 1, NULL, NULL, 0, NULL, 1),
       (10, 1006, 1, 1, NULL, NULL, 0, NULL, 1);

INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo, capacidade_carga, capacidade_m3)
VALUES (501, 'ABC 1234', 'A', 12000, 45.5),
       (502, 'AAA0001', 'A', NULL, 0.5),
       (503, 'ZZZ9999', 'I', 1000, 10),
       (504, 'BBB2222', 'A', 1000, 10);
INSERT INTO norda.clausula_in (chave, numero) VALUES (2, 501), (2, 502), (2, 503);
