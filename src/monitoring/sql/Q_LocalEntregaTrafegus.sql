-- Delivery places of the load, one per client and loading order, in ascending loading order; each
-- value from the order's delivery place when it has one, else from the client. Foreign places left out.
with lugar as (
    select distinct c.codigo_cliente, p.ordem_carregamento,
           substr(translate(c.nome_fantazia, 'ÇÃÕ', 'CAO'), 1, 30) nome_fantasia,
           trim(translate(coalesce(le.endereco, c.endereco), 'ÇÃÕ', 'CAO')) rua,
           trim(coalesce(le.numero, c.numero)) numero,
           substr(coalesce(le.bairro, c.bairro), 1, 30) bairro,
           coalesce(le.uf, c.uf) estado,
           regexp_replace(coalesce(le.cep, c.cep), '[^0-9]', '', 'g') cep,
           substr(coalesce(le.latitude, c.latitude), 1, 10) latitude,
           substr(coalesce(le.longitude, c.longitude), 1, 10) longitude,
           ci.codigo_municipio_ibge,
           substr(regexp_replace(c.cgc, '[./-]', '', 'g'), 1, 14) cnpj
      from norda_ven.romaneio r
      join norda_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio
      join norda_fin.cliente c on c.codigo_cliente = coalesce(p.codigo_cliente_remessa, p.codigo_cliente)
      left join norda_fin.local_entrega le on le.sequencial_local_entrega = p.sequencial_local_entrega
      left join norda_fin.cidade ci on ci.id_cidade = coalesce(le.id_cidade, c.id_cidade)
     where r.codigo_empresa = :codigo_empresa
       and r.sequencial_romaneio = :sequencial_romaneio
       and coalesce(le.uf, c.uf, ' ') <> 'EX')
select codigo_cliente, nome_fantasia,
       substr(rua, 1, greatest(0, 49 - length(coalesce(numero, '')))) || ',' || coalesce(numero, '') endereco,
       numero, bairro, estado, cep, latitude, longitude, codigo_municipio_ibge, cnpj
  from lugar
 order by ordem_carregamento nulls last, codigo_cliente
