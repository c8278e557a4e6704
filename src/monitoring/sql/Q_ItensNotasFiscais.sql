-- Items of one invoice of a load that is not cancelled; weights in kilograms.
select row_number() over (order by i.id_item_nota) sequencia, row_number() over (order by i.id_item_nota) prioridade,
       pr.codigo_produto referenciaitem, pr.descricao descricaoitem, i.unidade_medida unidade,
       i.valor_unitario::float8 valorunitario, i.quantidade_volumes::float8 quantidade,
       (case when upper(i.unidade_medida) = 'KG' then i.quantidade_volumes
             else i.quantidade_volumes * coalesce(pr.peso_bruto, 0) end)::float8 pesobruto,
       i.id_item_nota, i.id_integracao_monitoramento, i.id_nota_fiscal, pr.id_integracao_ravex produtoid
  from norda_nfe.item_nota i
  join norda_nfe.nota_fiscal nf on nf.id_nota_fiscal = i.id_nota_fiscal
  join norda_mat.nota_saida n on n.id_nota_saida = nf.id_nota_saida
  join norda_ven.romaneio r on r.sequencial_romaneio = n.sequencial_romaneio
  join norda_ven.produto pr on pr.sequencial_produto = i.sequencial_produto
 where i.id_nota_fiscal = :id_nota_fiscal
   and upper(coalesce(r.situacao, ' ')) <> 'C'
 order by i.id_item_nota
