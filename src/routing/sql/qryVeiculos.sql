-- Active vehicles of the fleet with their model, owner and denomination, for the vehicle load.
SELECT 0 AS selecionado,
       e.codigo_equipamento AS codigo,
       e.numero_placa,
       e.uf_placa,
       m.descricao AS modelo,
       pr.descricao AS proprietario,
       d.descricao AS denominacao,
       e.id_integracao_ravex
  FROM norda_fro.equipamento e
  LEFT JOIN norda_fro.modelo m ON m.codigo_modelo = e.codigo_modelo
  LEFT JOIN norda_fro.proprietario pr ON pr.codigo_proprietario = e.codigo_proprietario
  LEFT JOIN norda_fro.denominacao d ON d.codigo_denominacao = e.codigo_denominacao
 WHERE e.ativo_inativo = 'A'
 ORDER BY e.codigo_equipamento
