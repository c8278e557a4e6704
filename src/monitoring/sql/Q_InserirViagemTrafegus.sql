-- The trip of a load that is not cancelled and has invoices: transport type 1 when every invoice
-- stays in its state, the company's risk plan, the carrier and the cargo value.
select r.sequencial_romaneio viag_codigo_externo,
       case when bool_and(n.uf_dest = n.uf) then '1' else '2' end viag_ttra_codigo,
       pa.codigo_pgr_padrao viag_pgpg_codigo, t.cgc documento_transportador, t.razao_social,
       round(sum(coalesce(n.valor_total, 0)), 2)::float8 viag_valor_carga
  from norda_ven.romaneio r
  join norda_mat.nota_saida n on n.sequencial_romaneio = r.sequencial_romaneio
  left join norda_ven.parametros pa on pa.codigo_empresa = r.codigo_empresa
  left join norda_ven.transportadora t on t.sequencial_transportadora = r.sequencial_transportadora
 where r.codigo_empresa = :codigo_empresa
   and r.sequencial_romaneio = :sequencial_romaneio
   and upper(coalesce(r.situacao, ' ')) <> 'C'
 group by r.sequencial_romaneio, pa.codigo_pgr_padrao, t.cgc, t.razao_social
