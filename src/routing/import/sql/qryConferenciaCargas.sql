-- The figures of loads as stored (ROMANEIOS: an array literal of load numbers), one row per order in
-- loading order, for the preview of a return and what its import then stores: the vehicle's plate
-- and load capacity (kg), the load's distance and toll, and each order's weight and volumes by the
-- rules of the order lists. A load without orders gives one row with a null order.
SELECT ro.sequencial_romaneio, e.numero_placa, e.capacidade_carga, ro.km_final, ro.valor_pedagio,
       p.sequencial_pedido,
       (SELECT coalesce(sum(norda_ven.item_peso(i, pr)), 0)
          FROM norda_ven.item_pedido i
          JOIN norda_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
         WHERE i.sequencial_pedido = p.sequencial_pedido) AS peso,
       (SELECT coalesce(sum(norda_ven.item_volumes(i.expedido = 1, i, pr)), 0)
          FROM norda_ven.item_pedido i
          JOIN norda_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
         WHERE i.sequencial_pedido = p.sequencial_pedido) AS volumes
  FROM unnest(CAST(:ROMANEIOS AS integer[])) WITH ORDINALITY AS c(sequencial_romaneio, posicao)
  JOIN norda_ven.romaneio ro ON ro.sequencial_romaneio = c.sequencial_romaneio
  LEFT JOIN norda_fro.equipamento e ON e.codigo_equipamento = ro.codigo_veiculo
  LEFT JOIN norda_ven.pedido p ON p.sequencial_romaneio = ro.sequencial_romaneio
 ORDER BY c.posicao, p.ordem_carregamento, p.sequencial_pedido
