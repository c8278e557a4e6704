-- Vehicles for the route imports: ABC1234 stored without hyphen, ABC 1234 with a blank (another
-- vehicle), an inactive DEF5678, and XYZ9876 with model and owner. FRETE_PADRAO 3 for company 5.
INSERT INTO norda_fro.modelo (codigo_modelo, descricao) VALUES (1, 'Baú refrigerado 3/4');
INSERT INTO norda_fro.proprietario (codigo_proprietario, descricao) VALUES (1, 'Transportes Rápido Sul Ltda');
INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo, codigo_modelo, codigo_proprietario)
VALUES (11, 'ABC1234', 'A', NULL, NULL),
       (12, 'ABC 1234', 'A', NULL, NULL),
       (13, 'DEF5678', 'I', NULL, NULL),
       (14, 'XYZ9876', 'A', 1, 1);
UPDATE norda_ven.parametros SET frete_padrao = 3 WHERE codigo_empresa = 5;
