select cep from norda_fin.cep
where cep = :cep
