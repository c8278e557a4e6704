-- The load's company as the trip's origin; its coordinates from the client row with its CNPJ.
select em.nome_fantasia, em.endereco, em.cep, em.numero, em.bairro, em.cidade, em.uf,
       c.latitude refe_latitude, c.longitude refe_longitude
  from norda_ven.romaneio r
  join norda_fis.empresa em on em.codigo_empresa = r.codigo_empresa
  left join lateral (select latitude, longitude from norda_fin.cliente c
                      where c.cgc = em.cgc order by c.codigo_cliente limit 1) c on true
 where r.codigo_empresa = :codigo_empresa
   and r.sequencial_romaneio = :sequencial_romaneio
