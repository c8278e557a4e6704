INSERT INTO norda_fin.cep (cep, logradouro, codigo_cidade, bairro)
VALUES (:cep, :logradouro, :codigo_cidade, :bairro)
