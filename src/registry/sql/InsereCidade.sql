INSERT INTO norda_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
VALUES (:id_cidade, :id_cidade, :descricao, :uf, :codigo_municipio_ibge)
