select descricao from norda_fin.cidade
where codigo_municipio_ibge = :cMun and uf = :uf
