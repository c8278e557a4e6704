select xml from norda.cache_cadastro
where cnpj = :pCNPJ and uf = :pUF and data >= (localtimestamp(0) - interval '1 day')
