select id_cidade from norda_fin.cidade
where uf = :uf
  and descricao = :descricao
