delete from norda.cache_cadastro where cnpj = :pCNPJ and uf = :pUF
