-- Five companies, one per layout code (company n has code n), all routing billed ('F') orders by
-- issue date; one client with a delivery place in another state, one client whose state is not
-- registered; products of every kind the quantity rules tell apart.
INSERT INTO norda_fis.empresa (codigo_empresa, razao_social) VALUES
    (1, 'Frigorífico Alfa Ltda'), (2, 'Carnes Beta S.A.'), (3, 'Charqueada Gama Ltda'),
    (4, 'Distribuidora Delta Ltda'), (5, 'Alimentos Épsilon S.A.');
INSERT INTO norda_ven.parametros (codigo_empresa, layout_exportacao_dados, roteirizar_pedidos, roteirizar_pedidos_filtro)
SELECT codigo_empresa, codigo_empresa, 'F', 'E' FROM norda_fis.empresa;

INSERT INTO norda_mat.estado (uf, nome, codigo_ibge) VALUES ('SP', 'São Paulo', 35), ('MG', 'Minas Gerais', 31);
INSERT INTO norda_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (1, 'Grande São Paulo');
INSERT INTO norda_fin.representante (codigo_representante, nome, nome_fantasia) VALUES (1, 'João Antônio da Silva', 'João');
INSERT INTO norda_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (1, 'Varejo');
INSERT INTO norda_ven.categoria_pedido (codigo_categoria_pedido, descricao, consulta_sit_cliente_sefaz)
VALUES (1, 'Venda', 1), (2, 'Bonificação', NULL);
INSERT INTO norda_ven.entidade (id_entidade, nome) VALUES (1, 'Açougue Bom Corte');
INSERT INTO norda_ven.entidade_telefone (id_entidade_telefone, id_entidade, tipo, telefone, principal)
VALUES (1, 1, 'C', '(11) 3333-4444', 1);

INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, id_entidade, endereco, numero,
                               bairro, cidade, uf, cep, sequencial_regiao_venda, sequencial_tipo_cliente)
VALUES (1, 'Açougue Bom Corte Ltda', 'Bom Corte', '12.345.678/0001-90', 1, 'Rua das Flores', '120', 'Centro',
        'São Paulo', 'SP', '01001-000', 1, 1),
       (2, 'Mercearia Sem Estado Ltda', 'Sem Estado', NULL, NULL, 'Rua Um', NULL, NULL, 'Lugar Nenhum', 'XX', NULL,
        NULL, NULL),
       (3, 'Casa de Carnes Zé Ltda', 'Zé Carnes', NULL, NULL, 'Av. Paulista', NULL, NULL, 'São Paulo', 'SP',
        '01310-100', NULL, NULL);
INSERT INTO norda_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero, bairro,
                                     cidade, uf, cep)
VALUES (1, 1, 'Filial Uberaba', 'Av. Leopoldino de Oliveira', '35', NULL, 'Uberaba', 'MG', '38010-000'),
       (2, 1, 'Depósito', 'Estrada Velha', NULL, 'Zona Rural', 'Sem UF', 'ZZ', NULL);

-- 10 box of 2.5 kg; 11 box priced per kg (2 kg); 20 weighed, 10 kg pieces; 21 weighed, no piece
-- weight (0); 22 weighed, piece weight unknown.
INSERT INTO norda_ven.produto (sequencial_produto, codigo_produto, descricao, tipo_unidade_medida,
                               codigo_unidade_medida, codigo_unidade_peso, peso_liquido)
VALUES (10, 10, 'Linguiça Toscana cx', 'U', 'CX', NULL, 2.5),
       (11, 11, 'Hambúrguer cx (preço por kg)', 'U', 'CX', 'KG', 2),
       (20, 20, 'Costela bovina', 'P', 'KG', NULL, 10),
       (21, 21, 'Carne moída', 'P', 'KG', NULL, 0),
       (22, 22, 'Miúdos', 'P', 'KG', NULL, NULL);
