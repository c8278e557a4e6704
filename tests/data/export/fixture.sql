-- Export fixture on top of tests/data/routing/base.sql: a client with a 70-character name already
-- sent to Visilog ('E'), client 3 registered to be sent again ('P'); client 1 stays unregistered.
INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, numero, bairro, cidade, uf, cep,
                               sequencial_regiao_venda)
VALUES (4, 'Distribuidora de Carnes e Derivados Nossa Senhora Aparecida do Norte SA', 'Aparecida',
        'Rua Sete de Setembro', '77', 'Centro', 'Campinas', 'SP', '13015-000', 1);
INSERT INTO norda_ven.cliente_integracao (codigo_cliente, situacao_integracao, nome_arquivo)
VALUES (3, 'P', 'CLI01012026.xlsx'), (4, 'E', 'CLI01012026.xlsx');
