-- Electronic invoices a transport document covers.
select n.numero_documento vnfi_numero, n.sequencial_pedido vnfi_pedido, n.valor_total::float8 vnfi_valor
  from norda_fis.cte_nota cn
  join norda_mat.nota_saida n on n.id_nota_saida = cn.id_nota_saida
  join norda_nfe.nota_fiscal nf on nf.id_nota_saida = n.id_nota_saida
 where cn.id_cte = :id_cte
 order by n.numero_documento
